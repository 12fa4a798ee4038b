#pragma once
// Clips everything below its object to its rect (the screen box around it when rotated), and lets
// no pointer reach them outside it: a scroll view's viewport.
//
// JSON: {"type":"RectMask2D"}
#include "engine/core/Component.h"

namespace engine {

class RectMask2D final : public Component {
    COMPONENT_TYPE(RectMask2D)
};

}  // namespace engine
