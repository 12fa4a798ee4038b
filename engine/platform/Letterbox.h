#pragma once
// Where the 9:16 portrait play area lies in a window's drawable pixels (y down, as SDL counts), with
// black bars on the other sides, and how window points map onto it.
#include "engine/core/Math.h"

namespace engine {

struct Letterbox {
    static constexpr int kAspectWidth = 9, kAspectHeight = 16;

    int x = 0, y = 0, width = 0, height = 0;

    // The largest 9:16 area centred in the drawable size.
    static Letterbox Fit(int drawableWidth, int drawableHeight);
    // A point in window coordinates (points, y down; pixelsPerPoint > 1 on high-DPI screens) to
    // screen pixels of the play area (origin bottom-left, y up).
    Vec2 ToScreen(Vec2 windowPoint, Vec2 pixelsPerPoint) const;
};

}  // namespace engine
