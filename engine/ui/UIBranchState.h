#pragma once
// What the groups and masks above a UI object give it: the alpha it is faded by, whether its
// buttons answer, whether it takes the pointer at all, and the screen box it is clipped to.
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct UIBranchState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<ClipRect> clip;

    bool Shows(Vec2 screenPoint) const {
        return !clip || (screenPoint.x >= clip->min.x && screenPoint.x < clip->max.x && screenPoint.y >= clip->min.y &&
                         screenPoint.y < clip->max.y);
    }
};

}  // namespace engine
