#pragma once
// The world's orthographic camera: its object's position is the centre of the view, `orthographicSize`
// is half the view height in world units. The first active, enabled camera is the main one.
//
//     Vec3 p = Camera::main()->ScreenToWorldPoint(Input::Get().pointerPosition());
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/OrthoView.h"

namespace engine {

class Camera final : public Component {
    COMPONENT_TYPE(Camera)
public:
    // Null when the current world has none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    OrthoView view() const;
    // World points lie on the game's plane, z = 0.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;

private:
    float orthographicSize_ = OrthoView::kDefaultSize;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
