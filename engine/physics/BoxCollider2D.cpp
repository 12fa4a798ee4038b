/*
 * Describes a box collider to the content loader and turns its size and offset into a scaled box
 * shape. A size that really changes is reported through ShapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/data/TypeBuilder.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

DEFINE_COMPONENT(BoxCollider2D) {
    t.Inherit<Collider2D>();
    t.Field("size", &BoxCollider2D::size_, static_cast<bool (*)(const Vec2&)>(&Collider2D::IsSize),
            "above 0 and at most 20 on each axis");
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

// Half extents are passed, made positive because a mirrored object has a negative scale: width 2
// at scale -3 gives 3. The offset keeps its sign and so moves to the mirrored side.
bool BoxCollider2D::BuildShape(ColliderShape& out, Vec2 scale) const {
    Vec2 at = offset();
    return out.SetBox({at.x * scale.x, at.y * scale.y},
                      {std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.y * scale.y) * 0.5f});
}

}  // namespace engine
