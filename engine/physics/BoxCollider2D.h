#pragma once
// A rectangular trigger area of `size`, centred on the offset, turning with its object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
    COMPONENT_TYPE(BoxCollider2D)
public:
    Vec2 size{1, 1};

private:
    bool BuildShape(ColliderShape& out, Vec2 scale) const override;
    void KeepShapeFields() override { builtSize_ = size; }
    bool ShapeFieldsChanged() const override { return size != builtSize_; }

    Vec2 builtSize_{};
};

}  // namespace engine
