#pragma once
// Marks a scene object; carries no behaviour.
#include "engine/core/Component.h"

class AutoPass final : public engine::Component {
    COMPONENT_TYPE(AutoPass)
};
