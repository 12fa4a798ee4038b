#pragma once
// A polyline of constant width through world points (or points local to its object when
// useWorldSpace is false), mitred at the joints. Content fields: points, width, color, useWorldSpace,
// sortingLayerName, sortingOrder.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
    COMPONENT_TYPE(LineRenderer)
public:
    const std::vector<Vec3>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // New points start at the origin; an index out of range is ignored.
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 point);
    float width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    void Draw(DrawList& list, const OrthoView& view) const override;
    bool WorldBounds(Vec2& min, Vec2& max) const override;

private:
    std::vector<Vec3> points_;
    float width_ = 0.1f;
    Color color_{};
    bool useWorldSpace_ = true;
};

}  // namespace engine
