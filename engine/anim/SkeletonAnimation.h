#pragma once
// The animated picture of a world object. It draws nothing itself: it moves its object's child
// "Visual" (or, without one, the object itself) and sets the alpha and sprite of the SpriteRenderer
// there, which draws and sorts as any sprite. Content fields: animationSet, startAnimation, loop,
// timeScale.
//
//     { "type": "SkeletonAnimation", "animationSet": "tartar", "startAnimation": "idle", "loop": true }
//
//     anim->state().SetAnimation(0, "active", true);
//     if (TrackEntry* e = anim->state().GetCurrent(0)) e->timeScale = 1.5f;
#include <string>

#include "engine/anim/Animated.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/PoseTarget.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimationSet;
class SpriteRenderer;

class SkeletonAnimation : public Component, public Animated {
    COMPONENT_TYPE(SkeletonAnimation)
public:
    const AnimationSet* animationSet = nullptr;
    std::string startAnimation;  // set on track 0 when the object wakes; empty: nothing
    bool loop = true;            // of the start animation
    float timeScale = 1;         // of the whole state, over each entry's own

    AnimationState& state();
    // The renderer it animates (whose sorting order the game may raise), if any.
    SpriteRenderer* spriteRenderer() const { return target_.spriteRenderer(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float deltaTime) override;

protected:
    virtual void BindTarget(PoseTarget& target);

private:
    void Show();

    AnimationState state_;
    PoseTarget target_;
};

}  // namespace engine
