/*
 * Raises and lowers the water by scaling its body vertically, with the body's y scale as the only
 * record of the level. WaterSpray and WaterExtraction ask for one tick at a time; each tick reads
 * the current scale, works out a new goal and hands it to a tween. The two flags tell those
 * callers when to stop ticking.
 */
#include "game/mouth/rinse/Water.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TweenManager.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(Water) {
    t.Field("_parent", &Water::_parent);
    t.Field("_anim", &Water::_anim);
}

namespace {
constexpr float kFillStep = 0.1f;
constexpr float kDrainStep = 0.04f;
// A drained mouth keeps this thin layer; low water narrows to the mouth's bottom.
constexpr float kDrainedLevel = 0.1f;
constexpr float kLowLevel = 0.3f;
constexpr float kLowWidth = 0.7f;
}  // namespace

void Water::Awake() {
    if (engine::Transform* body = _parent.get()) body->SetLocalScale({1, 0, 1});
    if (engine::SkeletonAnimation* surface = _anim.get()) surface->gameObject().SetActive(true);
}

float Water::Level() const {
    engine::Transform* body = _parent.get();
    return body ? body->localScale().y : 0;
}

void Water::TweenLevel(float level, float seconds) {
    engine::Transform* body = _parent.get();
    if (!body) return;
    // Each tick starts from wherever the last one's tween has got to, without stopping it.
    gameObject().world().System<engine::TweenManager>().To<float>(
        body, [body] { return body->localScale().y; },
        [body](float y) {
            // The scale is read afresh on every step, so the narrower x that ExtractionWater sets
            // while the tween runs is kept.
            engine::Vec3 s = body->localScale();
            body->SetLocalScale({s.x, y, s.z});
        },
        level, seconds);
}

void Water::SprayWaterInMouth() {
    // The step is added to the level reached so far, not to the last goal: at 0.35 on the way to
    // 0.4, the next goal is 0.45.
    float level = Level() + kFillStep;
    if (level >= 1) {
        _isFullWater = true;
        level = 1;
    }
    TweenLevel(level, 0.5f);
}

void Water::ExtractionWater() {
    float level = Level() - kDrainStep;
    // From 0.13 the tick would reach 0.09, so the level is held at 0.1 and the drain ends.
    if (level <= kDrainedLevel) {
        TreatmentRoom& room = Room();
        room.MoveProgress(1, 0.4f);
        _isExtractionDone = true;
        room.ShowDoneStepEffect(transform().position(), 1);
        if (engine::SkeletonAnimation* surface = _anim.get()) surface->gameObject().SetActive(false);
        level = kDrainedLevel;
    }
    TweenLevel(level, 0.1f);
    if (engine::Transform* body = _parent.get(); body && level >= kDrainedLevel && level <= kLowLevel) {
        engine::Vec3 s = body->localScale();
        body->SetLocalScale({kLowWidth, s.y, s.z});
    }
}
