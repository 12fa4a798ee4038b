#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Smaller than this (in square world units) a shape is a point or a line; Box2D asserts on those.
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;
// Box2D merges polygon points closer than this, so they do not count as corners.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

}  // namespace

bool ColliderShape::SetCircle(Vec2 center, float radius) {
    isCircle_ = true;
    circle_.m_p = ToB2(center);
    circle_.m_radius = radius;
    return radius * radius * b2_pi > kMinArea;
}

bool ColliderShape::SetBox(Vec2 center, Vec2 halfExtents) {
    isCircle_ = false;
    polygon_.SetAsBox(halfExtents.x, halfExtents.y, ToB2(center), 0);
    // Triggers match the drawn outline exactly: no collision skin.
    polygon_.m_radius = 0;
    return 4 * halfExtents.x * halfExtents.y > kMinArea;
}

bool ColliderShape::SetPolygon(std::span<const Vec2> points) {
    isCircle_ = false;
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    b2Vec2 corners[b2_maxPolygonVertices];
    int count = 0;
    for (Vec2 p : points) {
        b2Vec2 v = ToB2(p);
        bool welded = std::any_of(corners, corners + count, [&](const b2Vec2& c) {
            return b2DistanceSquared(v, c) < kWeldDistance * kWeldDistance;
        });
        if (!welded) corners[count++] = v;
    }
    // Any triangle of corners lies inside the hull, so one with area proves the hull has area too.
    float largestTwiceArea = 0;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            for (int k = j + 1; k < count; ++k)
                largestTwiceArea =
                    std::max(largestTwiceArea, std::abs(b2Cross(corners[j] - corners[i], corners[k] - corners[i])));
    if (largestTwiceArea * 0.5f <= kMinArea) return false;
    polygon_.Set(corners, count);
    polygon_.m_radius = 0;
    return true;
}

void ColliderShape::Place(Vec2 position, float degrees) {
    placement_.Set(ToB2(position), degrees * b2_pi / 180.0f);
}

const b2Shape& ColliderShape::shape() const {
    if (isCircle_) return circle_;
    return polygon_;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    return b2TestOverlap(&shape(), 0, &other.shape(), 0, placement_, other.placement_);
}

bool ColliderShape::Contains(Vec2 worldPoint) const { return shape().TestPoint(placement_, ToB2(worldPoint)); }

b2AABB ColliderShape::Bounds() const {
    b2AABB box;
    shape().ComputeAABB(&box, placement_, 0);
    return box;
}

}  // namespace engine
