#pragma once
// Draws a world: reached as world.System<engine::RenderSystem>(). After the frame's work the
// platform asks for a frame: the main camera's background, every active enabled Renderer in draw
// order (see Renderer), then the overlays (the UI canvas) on top.
//
//     world.System<RenderSystem>().AddOverlay(canvasDrawer);
//     world.System<RenderSystem>().Render(device);
//
// It also tells the trigger areas which collider is drawn on top, by the renderer of the collider's
// object (or the first one below it), and how far a point is from a collider's picture.
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace engine {

class GraphicsDevice;
class Overlay;
class Renderer;

class RenderSystem final : public WorldSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;
    void Step(FramePhase) override {}

    void AddOverlay(Overlay& overlay, int order = 0);
    void RemoveOverlay(Overlay& overlay);

    // The world's renderers in draw order, first drawn first.
    std::vector<const Renderer*> SortedRenderers() const;
    // Fills `list` with the frame: world, then overlays.
    void BuildFrame(DrawList& list);
    // Clears with the camera's background and draws the frame.
    void Render(GraphicsDevice& device);
    // The same, unless the frame is the picture drawn last and `force` is false: a window needs
    // no new picture while nothing moves (an idle screen). On a backend that keeps its picture,
    // only the part that changed is drawn again, and `force` (the shown picture was lost) asks
    // only for presenting it. True when there is a picture to present.
    bool RenderIfChanged(GraphicsDevice& device, bool force);

private:
    struct OverlayEntry {
        Overlay* overlay;
        int order;
    };
    Color Background() const;
    // Draws list_ and keeps it as the last picture.
    void Draw(GraphicsDevice& device, Color background);

    World& world_;
    std::vector<OverlayEntry> overlays_;
    DrawList list_;
    DrawList drawnList_;
    Color drawnBackground_;
    bool drawnOnce_ = false;
};

}  // namespace engine
