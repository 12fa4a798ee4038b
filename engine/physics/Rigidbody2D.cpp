#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

DEFINE_COMPONENT(Rigidbody2D) { t.Field("bodyType", &Rigidbody2D::bodyType); }

// Which body the colliders on this object and below belong to may change with this one, so the system looks again.
void Rigidbody2D::OnEnable() { gameObject().world().System<PhysicsSystem>().OnBodyChanged(gameObject()); }

void Rigidbody2D::OnDisable() { gameObject().world().System<PhysicsSystem>().OnBodyChanged(gameObject()); }

}  // namespace engine
