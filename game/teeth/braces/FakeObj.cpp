/*
 * Moves a marker across the flat plane to a target: Fly waits a frame, takes one step and starts
 * itself again until it arrives or the target is gone. Each restart renews _fly, so a new
 * MovingObj call can stop the flight under way.
 */
#include "game/teeth/braces/FakeObj.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(FakeObj) {}

namespace {
constexpr float kSpeed = 1.7f;
constexpr float kArrived = 0.1f;
}  // namespace

void FakeObj::MovingObj(engine::Transform* target) {
    _fly.Stop();
    _fly = StartCoroutine(Fly(target));
}

engine::Routine FakeObj::Fly(engine::Ref<engine::Transform> target) {
    co_await engine::NextFrame();
    engine::Transform* goal = target.get();
    if (!goal) co_return;
    engine::Vec3 at = transform().position();
    engine::Vec3 to = goal->position();
    engine::Vec3 flat{to.x - at.x, to.y - at.y, 0};
    float step = kSpeed * gameObject().world().time().deltaTime;
    float distance = flat.Length();
    // At 0.02 s a frame the step is 1.7 * 0.02 = 0.034 units; with no more than that left, it
    // lands on the target instead of overshooting.
    engine::Vec3 next = distance <= step ? engine::Vec3{to.x, to.y, 0} : at + flat * (step / distance);
    transform().SetPosition({next.x, next.y, 0});
    if (engine::Vec3::Distance(goal->position(), transform().position()) <= kArrived) {
        _fly = {};
        co_return;
    }
    _fly = StartCoroutine(Fly(target));
}
