/*
 * Supplies the circle that Collider2D places: BuildShape scales the radius and offset, and
 * SetRadius asks for a new placing when the value differs.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/data/TypeBuilder.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

DEFINE_COMPONENT(CircleCollider2D) {
    t.Inherit<Collider2D>();
    t.Field("radius", &CircleCollider2D::radius_, static_cast<bool (*)(const float&)>(&Collider2D::IsSize),
            "above 0 and at most 20");
}

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

bool CircleCollider2D::BuildShape(ColliderShape& out, Vec2 scale) const {
    // Absolute values keep a mirrored object's radius positive: 0.5 at scale (2, -3) becomes 1.5.
    float grow = std::max(std::abs(scale.x), std::abs(scale.y));
    Vec2 at = offset();
    return out.SetCircle({at.x * scale.x, at.y * scale.y}, radius_ * grow);
}

}  // namespace engine
