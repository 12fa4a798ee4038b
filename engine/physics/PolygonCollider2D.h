#pragma once
// A convex trigger area through `points` (local, around the offset), three to b2_maxPolygonVertices
// of them; their convex hull is used. Content must give such a list; one set from code outside that
// range takes no part, with one log line.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
    COMPONENT_TYPE(PolygonCollider2D)
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

private:
    bool BuildShape(ColliderShape& out, Vec2 scale) const override;

    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    mutable bool warned_ = false;  // one log line, however often the shape is placed
};

}  // namespace engine
