#pragma once
// A marker that travels in a straight line towards a target at 1.7 units a second and stops just
// short of it; the moving end of a brace wire.
#include "engine/core/Component.h"

class FakeObj final : public engine::Component {
    COMPONENT_TYPE(FakeObj)
public:
    void MovingObj(engine::Transform* target);

private:
    engine::Routine Fly(engine::Ref<engine::Transform> target);

    engine::RoutineHandle _fly;
};
