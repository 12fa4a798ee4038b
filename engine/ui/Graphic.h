#pragma once
// Base of everything a canvas draws (images, texts): a colour, a tint that button transitions set
// (so game code keeps the colour to itself), and whether it takes the pointer.
// Content fields: color, raycastTarget.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
    COMPONENT_TYPE(Graphic)
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    RectTransform* rectTransform() const;

    // Runs for every graphic of a frame before any is populated: texts bake their glyphs here, so
    // no atlas texture changes while the frame is being filled. `pixelsPerUnit` is the canvas's scale.
    virtual void Prepare(float /*pixelsPerUnit*/) {}
    // Adds this graphic's triangles in its rect's space, in `color` (colour, tint and group alpha).
    virtual void Populate(UIMesh& mesh, const Rect& rect, Color color, float pixelsPerUnit) const = 0;

protected:
    Color color_{};
    Color tint_{};
    bool raycastTarget_ = true;
};

}  // namespace engine
