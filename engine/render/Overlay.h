#pragma once
// Something drawn over the world each frame in screen pixels, such as the UI canvas. Register it
// with RenderSystem::AddOverlay; overlays draw in ascending order, then in order of registration.
namespace engine {

class DrawList;

class Overlay {
public:
    virtual ~Overlay() = default;
    // The play area is Screen::width() x Screen::height() pixels, origin bottom-left, y up.
    virtual void DrawOverlay(DrawList& list) = 0;
};

}  // namespace engine
