/*
 * Ties a collider's life to the PhysicsSystem and turns its local shape into a world one. Enabling
 * registers it, and disabling or destroying takes it out again; in between, moves and shape
 * changes go through ShapeChanged to MarkMoved. The system later calls Place, which has the
 * derived class build the scaled shape and then adds position and rotation.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
uint64_t g_nextSerial = 0;
}

DEFINE_COMPONENT(Collider2D) {
    t.Field("offset", &Collider2D::offset_, &Collider2D::IsWithinReach, "within 20 of the object on each axis");
    t.Field("isTrigger", &Collider2D::isTrigger);
}

// One counter serves all worlds and never goes back, so a later collider has the larger serial.
Collider2D::Collider2D() : serial_(g_nextSerial++), inMemory_(std::make_shared<bool>(true)) {}

Collider2D::~Collider2D() { *inMemory_ = false; }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* body = GameObject::As<Rigidbody2D>(c.get()); body && body->enabled()) return body;
    return nullptr;
}

void Collider2D::OnEnable() { gameObject().world().System<PhysicsSystem>().Register(*this); }

void Collider2D::OnDisable() { LeaveSystem(); }

// A component destroyed while disabled never had OnDisable called for it, so this is idempotent.
void Collider2D::OnDestroy() { LeaveSystem(); }

void Collider2D::LeaveSystem() {
    if (slot_ >= 0) gameObject().world().System<PhysicsSystem>().Unregister(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // system_ is null until registration, so setters may run earlier; Register marks the collider
    // as moved and thereby picks up their values.
    if (system_) system_->MarkMoved(*this);
}

void Collider2D::OnTransformChanged() { ShapeChanged(); }

bool Collider2D::Place(ColliderShape& out) const {
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    if (!BuildShape(out, {scale.x, scale.y})) return false;
    out.Place(t.position().xy(), t.eulerAngles().z);
    return true;
}

bool Collider2D::WorldBounds(Vec2& min, Vec2& max) const {
    ColliderShape shape;
    if (!Place(shape)) return false;
    b2AABB box = shape.Bounds();
    min = {box.lowerBound.x, box.lowerBound.y};
    max = {box.upperBound.x, box.upperBound.y};
    return true;
}

}  // namespace engine
