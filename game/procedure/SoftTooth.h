#pragma once
// A soft tooth: a kind of its own that no instrument treats.
#include "game/procedure/ToothController.h"

class SoftTooth final : public ToothController {
    COMPONENT_TYPE(SoftTooth)
};
