#pragma once
// One named animation of an AnimationSet: a duration and keys over time for each channel of the
// pose. Between two keys a channel moves linearly, or along the ease named on the earlier key;
// before the first key and after the last it holds. Sprite frames switch without blending.
#include <string>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

struct Sprite;

template <class T>
struct AnimationKey {
    float time = 0;  // seconds from the animation's start
    T value{};
    Ease ease = Ease::Linear;  // the way from this key to the next
};

struct FrameKey {
    float time = 0;
    const Sprite* sprite = nullptr;
};

struct Animation {
    std::string name;
    float duration = 1;  // seconds; a loop ends and completes here
    std::vector<AnimationKey<Vec2>> offset;
    std::vector<AnimationKey<float>> rotation;
    std::vector<AnimationKey<Vec2>> scale;
    std::vector<AnimationKey<float>> alpha;
    std::vector<FrameKey> frames;

    // Writes the channels this animation keys, at `time` seconds (0..duration), into `pose`.
    void Sample(float time, Pose& pose) const;
};

}  // namespace engine
