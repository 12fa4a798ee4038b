#include "engine/platform/Letterbox.h"

namespace engine {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight) {
    Letterbox box;
    if (drawableWidth * kAspectHeight > drawableHeight * kAspectWidth) {
        box.height = drawableHeight;
        box.width = drawableHeight * kAspectWidth / kAspectHeight;
    } else {
        box.width = drawableWidth;
        box.height = drawableWidth * kAspectHeight / kAspectWidth;
    }
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::ToScreen(Vec2 windowPoint, Vec2 pixelsPerPoint) const {
    Vec2 pixel{windowPoint.x * pixelsPerPoint.x, windowPoint.y * pixelsPerPoint.y};
    return {pixel.x - static_cast<float>(x), static_cast<float>(y + height) - pixel.y};
}

}  // namespace engine
