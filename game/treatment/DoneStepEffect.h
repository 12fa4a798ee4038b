#pragma once
// The star that marks a treated target; it removes itself.
#include "engine/core/Component.h"

class DoneStepEffect final : public engine::Component {
    COMPONENT_TYPE(DoneStepEffect)
public:
    void ShowEffect();
};
