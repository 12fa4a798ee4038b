/*
 * Turns a list of local points into the polygon that Collider2D places. IsOutline is the rule for
 * content, while SetPoints takes any list and leaves the count to BuildShape, which refuses a
 * wrong one.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>
#include <utility>
#include <box2d/b2_settings.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

namespace {
bool IsOutline(const std::vector<Vec2>& points) {
    return points.size() >= 3 && points.size() <= b2_maxPolygonVertices &&
           std::all_of(points.begin(), points.end(), [](Vec2 p) { return Collider2D::IsWithinReach(p); });
}
}  // namespace

DEFINE_COMPONENT(PolygonCollider2D) {
    t.Inherit<Collider2D>();
    static_assert(b2_maxPolygonVertices == 8, "the rule below names the count");
    t.Field("points", &PolygonCollider2D::points_, &IsOutline, "3 to 8 points, each within 20 of the object on each axis");
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    if (points == points_) return;
    points_ = std::move(points);
    ShapeChanged();
}

bool PolygonCollider2D::BuildShape(ColliderShape& out, Vec2 scale) const {
    // Tested before the loop because placed has only b2_maxPolygonVertices entries; a longer list
    // would write past its end.
    if (points_.size() < 3 || points_.size() > b2_maxPolygonVertices) {
        if (!warned_)
            spdlog::warn("PolygonCollider2D on \"{}\" has {} points; it needs 3 to {}", gameObject().name,
                         points_.size(), b2_maxPolygonVertices);
        warned_ = true;
        return false;
    }
    Vec2 at = offset();
    std::array<Vec2, b2_maxPolygonVertices> placed;
    // The offset is added before scaling: point (0.5, 0.5) with offset (1, 0) at scale (2, 3)
    // lands at (3, 1.5).
    for (size_t i = 0; i < points_.size(); ++i)
        placed[i] = {(points_[i].x + at.x) * scale.x, (points_[i].y + at.y) * scale.y};
    return out.SetPolygon(std::span(placed.data(), points_.size()));
}

}  // namespace engine
