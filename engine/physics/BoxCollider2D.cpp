#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/data/TypeBuilder.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

DEFINE_COMPONENT(BoxCollider2D) {
    t.Inherit<Collider2D>();
    t.Field("size", &BoxCollider2D::size);
}

bool BoxCollider2D::BuildShape(ColliderShape& out, Vec2 scale) const {
    return out.SetBox({offset.x * scale.x, offset.y * scale.y},
                      {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f});
}

}  // namespace engine
