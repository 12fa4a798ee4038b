#pragma once
// Keeps a rewarded-ad button honest: it looks and works like an ad button only while an ad is ready.
// Without one it turns grey, stops taking presses, and a press is refused with the refusing sound
// and the "no ads" toast; it comes back by itself once an ad has loaded.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class RewardedAdButton final : public engine::Component {
    COMPONENT_TYPE(RewardedAdButton)
public:
    // The button's picture: [0] while no ad is ready, [1] while one is (scene-set).
    std::vector<const engine::Sprite*> _btnSpriteArr;
    // Laid over the button's other pictures and texts while no ad is ready (scene-set).
    engine::Color _greyTint{0.62f, 0.6f, 0.68f, 0.85f};

    bool IsOffered() const { return _isOffered; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowOffered(bool offered);

    bool _isOffered = false;
};
