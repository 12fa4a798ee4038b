#pragma once
// A convex trigger area through `points` (local, around the offset), three to b2_maxPolygonVertices
// of them; their convex hull is used. A list outside that range takes no part, with one log line.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
    COMPONENT_TYPE(PolygonCollider2D)
public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

private:
    bool BuildShape(ColliderShape& out, Vec2 scale) const override;
    void KeepShapeFields() override { builtPoints_ = points; }
    bool ShapeFieldsChanged() const override { return points != builtPoints_; }

    std::vector<Vec2> builtPoints_;
    mutable bool warned_ = false;  // one log line, however often the shape is placed
};

}  // namespace engine
