/*
 * Maps a tween's linear progress to eased progress. The end points are answered before any curve
 * runs, so rounding inside a curve cannot shift where a tween starts or lands. In between, the
 * tweeny curves run from 0 to 1, and the Back ones leave that range for part of the way.
 */
#include "engine/tween/Ease.h"

#include <cstdint>
#include <tweeny/easing.h>

namespace engine {

namespace {

float Flash(float t, int flashes) {
    // The count is odd, so the last segment rises and ends on 1. With 2 flashes there are 3
    // segments: t = 0.5 scales to 1.5, halfway down segment 1, and gives 0.5. Fewer than 1 flash
    // counts as one plain rise.
    const int segments = flashes < 1 ? 1 : 2 * flashes - 1;
    const float scaled = t * static_cast<float>(segments);
    const int segment = static_cast<int>(scaled);
    const float within = scaled - static_cast<float>(segment);
    // Even segments rise towards the end value, odd ones fall back to the start.
    return segment % 2 == 0 ? within : 1.0f - within;
}

}  // namespace

float EaseValue(Ease ease, float t, int flashes) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack: return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack: return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
        case Ease::Flash: return Flash(t, flashes);
    }
    return t;
}

}  // namespace engine
