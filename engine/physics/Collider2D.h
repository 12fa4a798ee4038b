#pragma once
// A trigger area on a game object: while its component is enabled and its object active, it reports
// OnTriggerEnter2D / OnTriggerExit2D to every component of its object when it begins or stops
// overlapping another collider (see PhysicsSystem for which pairs count). The object's position,
// z rotation and lossy scale apply to the shape; the offset is in the object's local frame. Shape
// fields are set through their setters (content sets them before the object wakes), so a collider
// at rest costs nothing per frame.
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TransformListener.h"

namespace engine {

class ColliderShape;
class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public Component, private TransformListener {
    COMPONENT_TYPE(Collider2D)
public:
    Collider2D();
    ~Collider2D() override;

    // Every collider is a trigger area; content may still say so.
    bool isTrigger = true;

    // How far content may reach with a collider's size, offset or points, in world units (the screen
    // is 10 high): beyond it, or a size of 0 or less, the area cannot be touched as the game means.
    static constexpr float kMaxExtent = 20;
    static bool IsSize(const float& size) { return size > 0 && size <= kMaxExtent; }
    static bool IsSize(const Vec2& size) { return IsSize(size.x) && IsSize(size.y); }
    static bool IsWithinReach(const Vec2& at) { return std::fabs(at.x) <= kMaxExtent && std::fabs(at.y) <= kMaxExtent; }

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The shape's bounding box in the world, where its object is now (also before it takes part);
    // false when the shape has no area.
    bool WorldBounds(Vec2& min, Vec2& max) const;

    // The body this collider moves with: the nearest enabled Rigidbody2D on its object or an ancestor.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    // Each shape setter calls this: the shape is placed again before the next point query or trigger phase.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    // While registered, a move of the object (or an ancestor) queues this collider for a refresh.
    void OnTransformChanged() override;
    // Places the shape where the object is now; false when it has no area (it then overlaps nothing).
    bool Place(ColliderShape& out) const;
    void LeaveSystem();

    // Writes the shape in the object's scaled frame, around the scaled offset; false when it has no area.
    virtual bool BuildShape(ColliderShape& out, Vec2 scale) const = 0;

    // Creation order: trigger events are delivered in it, so a replay with the same seed matches.
    uint64_t serial_;
    Vec2 offset_{};
    int slot_ = -1;  // index in the system's records while registered
    PhysicsSystem* system_ = nullptr;  // while registered
    // Cleared when the collider's memory is released, so a queued event never hands out a freed one.
    std::shared_ptr<bool> inMemory_;
};

}  // namespace engine
