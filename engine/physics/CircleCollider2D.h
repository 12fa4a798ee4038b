#pragma once
// A round trigger area; the larger of the object's |x| and |y| scale applies to the radius.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
    COMPONENT_TYPE(CircleCollider2D)
public:
    float radius = 0.5f;

private:
    bool BuildShape(ColliderShape& out, Vec2 scale) const override;
    void KeepShapeFields() override { builtRadius_ = radius; }
    bool ShapeFieldsChanged() const override { return radius != builtRadius_; }

    float builtRadius_ = 0;
};

}  // namespace engine
