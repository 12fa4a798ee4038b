#pragma once
// Marks the home screen's root object.
#include "engine/core/Component.h"

class HomeUI final : public engine::Component {
    COMPONENT_TYPE(HomeUI)
};
