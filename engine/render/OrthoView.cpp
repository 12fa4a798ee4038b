/*
 * Converts between world units and screen pixels by one scale about two centres, the view's and
 * the screen's.
 */
#include "engine/render/OrthoView.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

// With size 5, a screen 1000 pixels high gets 1000 / 10 = 100 pixels per unit; a size of zero or
// less falls back to 1.
OrthoView::OrthoView(Vec2 center, float size, float screenWidth, float screenHeight)
    : center_(center),
      size_(size),
      screenCenter_(screenWidth / 2, screenHeight / 2),
      pixelsPerUnit_(size > 0 ? screenHeight / (2 * size) : 1) {}

OrthoView OrthoView::Current() {
    if (const Camera* camera = Camera::main()) return camera->view();
    return OrthoView({0, 0}, kDefaultSize, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Vec2 OrthoView::WorldToScreen(Vec2 world) const { return (world - center_) * pixelsPerUnit_ + screenCenter_; }

Vec2 OrthoView::ScreenToWorld(Vec2 screen) const { return (screen - screenCenter_) / pixelsPerUnit_ + center_; }

}  // namespace engine
