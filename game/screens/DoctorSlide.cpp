/*
 * Drops tweens still moving the doctor, resets the start position, then after 0.7 seconds raises
 * the doctor to height 12.
 */
#include "game/screens/DoctorSlide.h"

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void SlideDoctorIn(engine::Transform& doctor) {
    auto& tweens = engine::World::Current().System<engine::TweenManager>();
    tweens.Kill(&doctor);
    doctor.SetLocalPosition({131, -180, 0});
    engine::DOLocalMoveY(tweens, doctor, 12, 1).SetDelay(0.7f);
}
