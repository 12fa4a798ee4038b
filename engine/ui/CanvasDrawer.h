#pragma once
// Draws every canvas over the world, as an overlay of the RenderSystem: graphics in draw order,
// each mapped from its rect's space to the screen by its Transform, clipped by the masks above it
// and faded by its groups. Consecutive graphics with one texture and clip end up in one batch.
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBranchState.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class CanvasSystem;
class Graphic;

class CanvasDrawer final : public Overlay {
public:
    explicit CanvasDrawer(CanvasSystem& canvases) : canvases_(canvases) {}
    void DrawOverlay(DrawList& list) override;

private:
    struct Item {
        Graphic* graphic;
        Rect rect;
        UIBranchState state;
        float pixelsPerUnit;
    };

    CanvasSystem& canvases_;
    std::vector<Item> items_;
    UIMesh mesh_;
};

}  // namespace engine
