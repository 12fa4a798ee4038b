/*
 * Each pulse is a sequence of 0.2 s to a random scale between 1.3 and 2 and 0.2 s back to 1.
 */
#include "game/mouth/RedDot.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

DEFINE_COMPONENT(RedDot) {}

void RedDot::Awake() { Pulse(); }

void RedDot::Pulse() {
    auto& world = gameObject().world();
    auto& tweens = world.System<engine::TweenManager>();
    float size = world.random().Range(1.3f, 2.0f);
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    _sequence.Append(engine::DOScale(tweens, transform(), size, 0.2f).SetEase(engine::Ease::Flash));
    _sequence.Append(engine::DOScale(tweens, transform(), engine::Vec3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutSine));
    // Builds a new sequence instead of looping this one, whose random size is already fixed.
    _sequence.OnComplete([this] { Pulse(); });
}
