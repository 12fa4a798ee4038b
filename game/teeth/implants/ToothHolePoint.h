#pragma once
// An empty socket in the gum where a pulled tooth was; the implant with the same index fits it.
#include "engine/core/Component.h"

class ToothHolePoint final : public engine::Component {
    COMPONENT_TYPE(ToothHolePoint)
public:
    int _pointIndex = 0;

    int GetIndex() const { return _pointIndex; }
};
