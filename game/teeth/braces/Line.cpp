#include "game/teeth/braces/Line.h"

#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(Line) {}

void Line::Awake() { _thisLine = GetComponent<engine::LineRenderer>(); }

void Line::SetUpLine(std::vector<engine::Transform*> points) {
    _listPoints.assign(points.begin(), points.end());
    if (engine::LineRenderer* line = _thisLine.get()) line->SetPositionCount(static_cast<int>(_listPoints.size()));
}

// After the markers' travel and the teeth's turn of this frame, so the wire never lags a frame.
void Line::LateUpdate() {
    engine::LineRenderer* line = _thisLine.get();
    if (!line) return;
    for (size_t i = 0; i < _listPoints.size(); ++i)
        if (engine::Transform* point = _listPoints[i].get()) line->SetPosition(static_cast<int>(i), point->position());
}
