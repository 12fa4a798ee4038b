#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/data/TypeBuilder.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

DEFINE_COMPONENT(CircleCollider2D) {
    t.Inherit<Collider2D>();
    t.Field("radius", &CircleCollider2D::radius);
}

bool CircleCollider2D::BuildShape(ColliderShape& out, Vec2 scale) const {
    float grow = std::max(std::abs(scale.x), std::abs(scale.y));
    return out.SetCircle({offset.x * scale.x, offset.y * scale.y}, radius * grow);
}

}  // namespace engine
