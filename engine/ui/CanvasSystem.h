#pragma once
// Keeps the world's canvases in draw order (sorting order, then the order they were enabled),
// fits them to the screen, lays out their rect transforms and walks their graphics in draw order
// (sibling order) for the drawer and the pointer. Reached as world.System<CanvasSystem>(); a
// canvas makes it when it wakes, together with its drawer and the UI event system.
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBranchState.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;

class CanvasSystem final : public WorldSystem {
public:
    // The drawer is registered as an overlay of the world's RenderSystem; both live as long as the world.
    explicit CanvasSystem(World& world);
    void Step(FramePhase) override {}

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Enabled canvases, first drawn first.
    std::vector<Canvas*> SortedCanvases() const;

    // The play area in pixels (Screen's size).
    static Vec2 ScreenSize();

    using Visitor = std::function<void(Graphic& graphic, const Rect& rect, const UIBranchState& state, const Canvas& canvas)>;
    // Fits every canvas to the screen, lays out each active rect transform and visits each active,
    // enabled graphic in draw order with its rect (in its own space) and the state of its branch.
    void ForEachGraphic(const Visitor& visit);
    // The topmost graphic at a screen point that takes the pointer: a raycast target, not in a
    // branch that lets rays through, inside its rect and its masks. Null when there is none.
    Graphic* Raycast(Vec2 screenPoint);

private:
    void Walk(Transform& t, const Rect& parentRect, UIBranchState state, const Canvas& canvas, const Visitor& visit,
              bool isRoot);

    std::vector<Canvas*> canvases_;  // in the order they were enabled
    CanvasDrawer drawer_;
};

}  // namespace engine
