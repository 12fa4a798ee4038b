#pragma once
// Easing curves of the tweens: progress 0..1 in, eased progress out (0 at the start, 1 at the end).
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    // Flashing: runs straight back and forth between start and end, reaching the end `flashes`
    // times and the start in between (2 flashes: start, end, start, end, in three equal parts).
    Flash,
};

inline constexpr int kDefaultFlashes = 2;

// Exactly 0 at t <= 0 and exactly 1 at t >= 1, so tweens land on their values without drift.
float EaseValue(Ease ease, float t, int flashes = kDefaultFlashes);

}  // namespace engine
