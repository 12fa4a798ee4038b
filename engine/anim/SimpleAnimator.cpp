/*
 * Loops one animation: enabling joins the world's animation system, whose steps sample it at the
 * wrapped time and pass the pose to the target bound in Awake, and disabling leaves the system and
 * puts the rest pose back.
 */
#include "engine/anim/SimpleAnimator.h"

#include <cmath>

#include "engine/anim/AnimationSet.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

DEFINE_COMPONENT(SimpleAnimator) {
    t.Field("animationSet", &SimpleAnimator::animationSet);
    t.Field("animation", &SimpleAnimator::animation);
}

void SimpleAnimator::Awake() {
    if (gameObject().GetComponent<RectTransform>()) target_.BindUi(gameObject());
    else target_.BindWorld(gameObject());
}

void SimpleAnimator::OnEnable() {
    gameObject().world().System<AnimationSystem>().Register(*this);
    time_ = 0;
}

void SimpleAnimator::OnDisable() {
    gameObject().world().System<AnimationSystem>().Unregister(*this);
    target_.Release();
}

const Animation* SimpleAnimator::Playing() {
    // A failed lookup is remembered too, so an unknown name is not looked up and logged again
    // every frame.
    if (!lookedUp_ || animationSet != playingSet_ || animation != playingName_) {
        lookedUp_ = true;
        playingSet_ = animationSet;
        playingName_ = animation;
        playing_ = AnimationSet::FindOrLog(animationSet, animation, gameObject().name);
    }
    return playing_;
}

void SimpleAnimator::Update(float deltaTime) {
    const Animation* a = Playing();
    if (!a) return;
    // Overshoot carries into the next loop: 0.9 plus 0.2 at duration 1 gives 0.1.
    time_ = std::fmod(time_ + deltaTime, static_cast<double>(a->duration));
    Pose pose;
    a->Sample(static_cast<float>(time_), pose);
    target_.Apply(pose);
}

}  // namespace engine
