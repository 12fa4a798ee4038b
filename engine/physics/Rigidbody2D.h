#pragma once
// Marks an object (and its children) as one body for trigger areas: colliders overlap only when at
// least one of them belongs to a body, and never with another collider of the same body. Nothing
// simulates or moves it; `bodyType` is kept for content.
#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
    COMPONENT_TYPE(Rigidbody2D)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

ENUM_NAMES(engine::RigidbodyType2D, "Dynamic", "Kinematic", "Static");
