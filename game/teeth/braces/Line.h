#pragma once
// A brace wire: its line renderer runs through the world positions of the given points, every frame,
// so it follows the markers as they travel and the teeth as they turn.
#include <vector>

#include "engine/render/LineRenderer.h"

class Line final : public engine::Component {
    COMPONENT_TYPE(Line)
public:
    void Awake() override;
    void LateUpdate() override;
    void SetUpLine(std::vector<engine::Transform*> points);

private:
    engine::Ref<engine::LineRenderer> _thisLine;
    std::vector<engine::Ref<engine::Transform>> _listPoints;
};
