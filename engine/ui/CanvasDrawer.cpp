/*
 * Draws in three passes: it collects the visible graphics from the canvas walk, lets each one
 * prepare, then builds each mesh, moves it to screen space and adds it to the draw list. The item
 * list and the mesh are members that are cleared and refilled on each draw.
 */
#include "engine/ui/CanvasDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void CanvasDrawer::DrawOverlay(DrawList& list) {
    items_.clear();
    canvases_.ForEachGraphic([this](Graphic& g, const Rect& rect, const UIBranchState& state, const Canvas& canvas) {
        if (state.alpha > 0 && g.color().a > 0) items_.push_back({&g, rect, state, canvas.scaleFactor()});
    });
    // Every text bakes its glyphs before any atlas texture goes into the list.
    for (const Item& item : items_) item.graphic->Prepare(item.pixelsPerUnit);

    std::optional<ClipRect> clip;
    for (const Item& item : items_) {
        Color color = item.graphic->color() * item.graphic->tint();
        color.a *= item.state.alpha;
        mesh_.Clear();
        item.graphic->Populate(mesh_, item.rect, color, item.pixelsPerUnit);
        if (mesh_.indices.empty()) continue;
        // The clip already combines the masks above the graphic, so clips are swapped, not nested:
        // at most one pushed here is open at a time.
        if (item.state.clip != clip) {
            if (clip) list.PopClip();
            clip = item.state.clip;
            if (clip) list.PushClip(*clip);
        }
        const Affine2& toScreen = item.graphic->transform().LocalToWorld();
        for (Vertex& v : mesh_.vertices) v.position = toScreen.Apply(v.position);
        list.AddTriangles(mesh_.texture, mesh_.vertices, mesh_.indices);
    }
    if (clip) list.PopClip();
}

}  // namespace engine
