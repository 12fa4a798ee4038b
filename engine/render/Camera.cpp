/*
 * Finds the camera to render with and converts between screen pixels and world points. Both
 * conversions build a fresh OrthoView from the object's position, the half height and the current
 * screen size, so no cached view can go stale.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Screen.h"

namespace engine {

DEFINE_COMPONENT(Camera) {
    t.Field("orthographicSize", &Camera::orthographicSize_);
    t.Field("backgroundColor", &Camera::backgroundColor_);
}

Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    // With several enabled cameras, the first in FindObjectsOfType's order wins.
    for (Camera* camera : World::Current().FindObjectsOfType<Camera>())
        if (camera->enabled()) return camera;
    return nullptr;
}

OrthoView Camera::view() const {
    return OrthoView(transform().position().xy(), orthographicSize_, static_cast<float>(Screen::width()),
                     static_cast<float>(Screen::height()));
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return view().ScreenToWorld(screen);
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return view().WorldToScreen(world.xy()); }

}  // namespace engine
