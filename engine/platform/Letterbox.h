#pragma once
// Where the portrait play area lies in a window's drawable pixels (y down, as SDL counts), and how
// window points map onto it. Any shape from a tall phone (9:21) to a tablet (3:4) is filled whole:
// the game widens its view to fit. Beyond that range the play area keeps the nearest of those two
// shapes, centred, with black bars on the other sides.
#include "engine/core/Math.h"

namespace engine {

struct Letterbox {
    // Width : height at the two ends of the range.
    static constexpr int kTallestWidth = 9, kTallestHeight = 21;
    static constexpr int kWidestWidth = 3, kWidestHeight = 4;

    int x = 0, y = 0, width = 0, height = 0;

    static Letterbox Fit(int drawableWidth, int drawableHeight);
    // A point in window coordinates (points, y down; pixelsPerPoint > 1 on high-DPI screens) to
    // screen pixels of the play area (origin bottom-left, y up).
    Vec2 ToScreen(Vec2 windowPoint, Vec2 pixelsPerPoint) const;
};

}  // namespace engine
