/*
 * Turns a playback time into pose values. For each channel a binary search finds the keys on
 * either side of the time, and the earlier key's ease shapes the blend between them. The search
 * relies on keys sorted by time.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

namespace engine {

namespace {

float Mix(float a, float b, float u) { return a + (b - a) * u; }
Vec2 Mix(Vec2 a, Vec2 b, float u) { return a + (b - a) * u; }

// The first key after `time`, or the end.
template <class K>
auto KeyAfter(const std::vector<K>& keys, float time) {
    // Strictly after: a time equal to a key's selects that key as the earlier one, and of several
    // keys at one time the last wins.
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; });
}

template <class T>
void SampleChannel(const std::vector<AnimationKey<T>>& keys, float time, T& out) {
    if (keys.empty()) return;
    auto next = KeyAfter(keys, time);
    if (next == keys.begin()) out = next->value;
    else if (next == keys.end()) out = keys.back().value;
    else {
        const AnimationKey<T>& from = *(next - 1);
        // Never divides by zero, as from.time <= time < next->time. Keys at 1 and 3 sampled at 1.5
        // give 0.25.
        float u = (time - from.time) / (next->time - from.time);
        out = Mix(from.value, next->value, EaseValue(from.ease, u));
    }
}

}  // namespace

void Animation::Sample(float time, Pose& pose) const {
    SampleChannel(offset, time, pose.offset);
    SampleChannel(rotation, time, pose.rotation);
    SampleChannel(scale, time, pose.scale);
    SampleChannel(alpha, time, pose.alpha);
    if (!frames.empty()) {
        auto next = KeyAfter(frames, time);
        pose.sprite = (next == frames.begin() ? next : next - 1)->sprite;
    }
}

}  // namespace engine
