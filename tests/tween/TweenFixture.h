#pragma once
// A world with its tween manager, stepped at 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class TweenFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    // A linear float tween of `value` from its current value, targeting `target`.
    Tween Value(float& value, float end, float duration, Object* target = nullptr) {
        return tweens.To<float>(target, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    World world;
    TweenManager& tweens = world.System<TweenManager>();
};

}  // namespace engine
