#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationSet.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"

namespace engine {

DEFINE_COMPONENT(SkeletonAnimation) {
    t.Field("animationSet", &SkeletonAnimation::animationSet);
    t.Field("startAnimation", &SkeletonAnimation::startAnimation);
    t.Field("loop", &SkeletonAnimation::loop);
    t.Field("timeScale", &SkeletonAnimation::timeScale);
}

// The set is taken on each use, so code may swap it before it plays something new.
AnimationState& SkeletonAnimation::state() {
    state_.SetAnimationSet(animationSet);
    return state_;
}

void SkeletonAnimation::BindTarget(PoseTarget& target) { target.BindWorld(gameObject()); }

void SkeletonAnimation::Awake() {
    state_.SetOwner(gameObject().name);
    BindTarget(target_);
    if (!startAnimation.empty()) state().SetAnimation(0, startAnimation, loop);
}

void SkeletonAnimation::OnEnable() {
    gameObject().world().System<AnimationSystem>().Register(*this);
    Show();
}

void SkeletonAnimation::OnDisable() {
    gameObject().world().System<AnimationSystem>().Unregister(*this);
    target_.Release();
}

void SkeletonAnimation::Advance(float deltaTime) {
    state_.Update(deltaTime * timeScale);
    // A complete handler may have switched this animation off; it then rests.
    if (isActiveAndEnabled()) Show();
}

void SkeletonAnimation::Show() {
    Pose pose;
    state_.Apply(pose);
    target_.Apply(pose);
}

}  // namespace engine
