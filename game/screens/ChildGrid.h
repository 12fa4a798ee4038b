#pragma once
// Places the active children of a UI object in centred rows of `_columns` cells, from the top of
// its rect down, for rows of cards that code adds at run time (patient cards, shop designs).
// Children are placed by their pivot, which should be their centre.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ChildGrid final : public engine::Component {
    COMPONENT_TYPE(ChildGrid)
public:
    int _columns = 3;
    engine::Vec2 _cellSize{100, 100};
    engine::Vec2 _spacing{0, 0};

    void LateUpdate() override { Layout(); }
    void Layout();
};
