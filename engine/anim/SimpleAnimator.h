#pragma once
// Plays one animation of a set over and over, for small effects such as an instrument's highlight
// glow. It moves its object (or the object's child "Visual") and sets the SpriteRenderer's, or on
// a UI object the Image's, alpha and sprite. Each time it is enabled it starts from the beginning.
// Content fields: animationSet, animation.
//
//     { "type": "SimpleAnimator", "animationSet": "instrument_glow", "animation": "glow" }
//
//     highLight->SetActive(true);
//     highLight->GetComponent<SimpleAnimator>()->Update(0);  // show the first frame now, not next frame
#include <string>

#include "engine/anim/Animated.h"
#include "engine/anim/PoseTarget.h"
#include "engine/core/Component.h"

namespace engine {

struct Animation;
struct AnimationSet;

class SimpleAnimator final : public Component, public Animated {
    COMPONENT_TYPE(SimpleAnimator)
public:
    const AnimationSet* animationSet = nullptr;
    std::string animation;

    // Plays on by `deltaTime` seconds and shows the pose reached.
    void Update(float deltaTime);
    using Component::Update;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float deltaTime) override { Update(deltaTime); }

private:
    const Animation* Playing();

    PoseTarget target_;
    double time_ = 0;
    // What `playing_` was looked up for: code may change the set or the name at any time.
    const AnimationSet* playingSet_ = nullptr;
    std::string playingName_;
    const Animation* playing_ = nullptr;
    bool lookedUp_ = false;
};

}  // namespace engine
