#pragma once
// The bar at the top of the room: the picture of the instrument to use and how much of its work is
// done. Reset for every small step; the procedures add their share per treated target.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class ProgressBar final : public engine::Component {
    COMPONENT_TYPE(ProgressBar)
public:
    engine::Ref<engine::Image> _loadingProgress;
    engine::Ref<engine::Image> _smallStepThumbnail;
    engine::Ref<engine::Transform> _stepHint;
    std::vector<const engine::Sprite*> _smallStepThumbnailArr;
    // The toothbrush's picture per shop design, the default first, so the hint shows the brush in hand.
    std::vector<const engine::Sprite*> _brushThumbnailArr;
    engine::Ref<engine::SkeletonAnimation> _effectDone;
    engine::Ref<engine::SkeletonAnimation> _progressEffect;

    float percent() const { return _percent; }

    void Start() override;
    void SetupProgressBar(int smallStepType);
    void SetEffect(float fillTarget, float time);
    void ShowProgressEffect(bool isShow);

private:
    void ShowEffectDone(bool isShow);
    void HintEff();
    void SetupSmallStepThumbnail(int type);
    void DiscardEffect();
    void DiscardProgressEffect();

    float _percent = 0;
    engine::Tween _fillTween;
};
