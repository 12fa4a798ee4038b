/*
 * Integer arithmetic fits the play area into the drawable, and the resulting box is what window
 * points are mapped against.
 */
#include "engine/platform/Letterbox.h"

namespace engine {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight) {
    Letterbox box{0, 0, drawableWidth, drawableHeight};
    // Cross-multiplying compares the shapes without division: 1000 x 1000 gives 4000 > 3000, so
    // width becomes 750 and x 125.
    if (drawableWidth * kWidestHeight > drawableHeight * kWidestWidth) box.width = drawableHeight * kWidestWidth / kWidestHeight;
    else if (drawableWidth * kTallestHeight < drawableHeight * kTallestWidth)
        box.height = drawableWidth * kTallestHeight / kTallestWidth;
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::ToScreen(Vec2 windowPoint, Vec2 pixelsPerPoint) const {
    Vec2 pixel{windowPoint.x * pixelsPerPoint.x, windowPoint.y * pixelsPerPoint.y};
    return {pixel.x - static_cast<float>(x), static_cast<float>(y + height) - pixel.y};
}

}  // namespace engine
