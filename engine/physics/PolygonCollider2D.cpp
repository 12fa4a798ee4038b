#include "engine/physics/PolygonCollider2D.h"

#include <array>
#include <box2d/b2_settings.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

DEFINE_COMPONENT(PolygonCollider2D) {
    t.Inherit<Collider2D>();
    t.Field("points", &PolygonCollider2D::points);
}

bool PolygonCollider2D::BuildShape(ColliderShape& out, Vec2 scale) const {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        if (!warned_)
            spdlog::warn("PolygonCollider2D on \"{}\" has {} points; it needs 3 to {}", gameObject().name,
                         points.size(), b2_maxPolygonVertices);
        warned_ = true;
        return false;
    }
    std::array<Vec2, b2_maxPolygonVertices> placed;
    for (size_t i = 0; i < points.size(); ++i)
        placed[i] = {(points[i].x + offset.x) * scale.x, (points[i].y + offset.y) * scale.y};
    return out.SetPolygon(std::span(placed.data(), points.size()));
}

}  // namespace engine
