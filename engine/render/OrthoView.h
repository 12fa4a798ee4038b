#pragma once
// An orthographic view of the world onto the play area: `size` world units from the centre to the
// top edge, square pixels. Screen coordinates are pixels from the bottom-left corner, y up.
#include "engine/core/Math.h"

namespace engine {

class OrthoView {
public:
    static constexpr float kDefaultSize = 5;

    OrthoView(Vec2 center, float size, float screenWidth, float screenHeight);
    // The main camera's view over the current Screen, or the default view (centre at the origin, size 5).
    static OrthoView Current();

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 center() const { return center_; }
    float size() const { return size_; }

private:
    Vec2 center_;
    float size_;
    Vec2 screenCenter_;
    float pixelsPerUnit_;
};

}  // namespace engine
