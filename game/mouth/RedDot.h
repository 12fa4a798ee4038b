#pragma once
// A small red marker that keeps pulsing to a new random size, for a spot that hurts.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class RedDot final : public engine::Component {
    COMPONENT_TYPE(RedDot)
public:
    void Awake() override;

private:
    void Pulse();

    engine::Sequence _sequence;
};
