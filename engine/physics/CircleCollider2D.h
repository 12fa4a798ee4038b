#pragma once
// A round trigger area; the larger of the object's |x| and |y| scale applies to the radius.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
    COMPONENT_TYPE(CircleCollider2D)
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    bool BuildShape(ColliderShape& out, Vec2 scale) const override;

    float radius_ = 0.5f;
};

}  // namespace engine
