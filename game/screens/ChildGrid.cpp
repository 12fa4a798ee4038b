/*
 * Recomputes the place of each active child whenever Layout runs, which LateUpdate does, so cards
 * added, hidden or removed are arranged without a separate call.
 */
#include "game/screens/ChildGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

DEFINE_COMPONENT(ChildGrid) {
    t.Field("_columns", &ChildGrid::_columns);
    t.Field("_cellSize", &ChildGrid::_cellSize);
    t.Field("_spacing", &ChildGrid::_spacing);
}

void ChildGrid::Layout() {
    auto* own = GetComponent<engine::RectTransform>();
    // Fewer than one column would make the row division below fail.
    if (!own || _columns < 1) return;
    std::vector<engine::Transform*> cells;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().activeSelf()) cells.push_back(child);
    engine::Rect area = own->rect();
    const int count = static_cast<int>(cells.size());
    const engine::Vec2 step = _cellSize + _spacing;
    for (int i = 0; i < count; ++i) {
        int row = i / _columns;
        int inRow = std::min(_columns, count - row * _columns);
        // Offset from the row's centre, in steps. With 5 cells in 3 columns, the first row gets
        // -1, 0, 1 and the last -0.5, 0.5.
        float column = static_cast<float>(i % _columns) - static_cast<float>(inRow - 1) / 2;
        engine::Transform& cell = *cells[static_cast<size_t>(i)];
        float z = cell.localPosition().z;
        cell.SetLocalPosition({area.center().x + column * step.x,
                               area.yMax() - static_cast<float>(row) * step.y - _cellSize.y / 2, z});
    }
}
