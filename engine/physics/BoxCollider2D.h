#pragma once
// A rectangular trigger area of `size`, centred on the offset, turning with its object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
    COMPONENT_TYPE(BoxCollider2D)
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

private:
    bool BuildShape(ColliderShape& out, Vec2 scale) const override;

    Vec2 size_{1, 1};
};

}  // namespace engine
