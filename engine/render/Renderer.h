#pragma once
// Base of everything drawn in the world. Draw order: sorting layer (the order of project.json's
// sortingLayers), then sortingOrder, then scene order (depth first, in sibling order). An unknown
// layer name draws in the "Default" layer.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;
class OrthoView;

class Renderer : public Component {
    COMPONENT_TYPE(Renderer)
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Position of the sorting layer in draw order.
    int sortingLayerIndex() const;

    // Adds this renderer's triangles in screen pixels.
    virtual void Draw(DrawList& list, const OrthoView& view) const = 0;
    // The box around what it draws, in world units; false when it draws nothing there.
    virtual bool WorldBounds(Vec2& min, Vec2& max) const = 0;

    // True when `a` is drawn after (above) `b`.
    static bool DrawnAbove(const Renderer& a, const Renderer& b);
    // The box around everything the enabled renderers of `root` (whatever its own flag) and of the
    // objects below it draw, skipping objects switched off by their own flag, so that it also measures
    // content not yet woken; false when nothing is drawn there.
    static bool PictureBounds(const GameObject& root, Vec2& min, Vec2& max);

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
