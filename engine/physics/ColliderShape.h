#pragma once
// A collider's shape placed in the world, in Box2D's terms: a circle or a convex polygon in the
// object's scaled frame, and the object's position and z rotation. Only the physics module sees it.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class ColliderShape {
public:
    // Each setter returns false, leaving the shape unusable, when the shape would have no area.
    bool SetCircle(Vec2 center, float radius);
    bool SetBox(Vec2 center, Vec2 halfExtents);
    // Convex hull of up to b2_maxPolygonVertices points.
    bool SetPolygon(std::span<const Vec2> points);
    void Place(Vec2 position, float degrees);

    bool Overlaps(const ColliderShape& other) const;
    bool Contains(Vec2 worldPoint) const;
    b2AABB Bounds() const;

private:
    const b2Shape& shape() const;

    b2CircleShape circle_;
    b2PolygonShape polygon_;
    bool isCircle_ = true;
    b2Transform placement_ = b2Transform(b2Vec2_zero, b2Rot(0));
};

}  // namespace engine
