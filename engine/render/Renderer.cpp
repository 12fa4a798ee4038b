/*
 * Compares renderers for draw order and measures the world box of a tree of objects. DrawnAbove
 * tries layer index, then sortingOrder, then scene position, each deciding only when the ones
 * before it tie. PictureBounds calls itself on each active child and merges the boxes that come
 * back.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SceneOrder.h"

namespace engine {

DEFINE_COMPONENT(Renderer) {
    t.Field("sortingLayerName", &Renderer::sortingLayerName_);
    t.Field("sortingOrder", &Renderer::sortingOrder_);
}

int Renderer::sortingLayerIndex() const {
    const ProjectSettings& settings = ProjectSettings::Get();
    int index = settings.SortingLayerIndex(sortingLayerName_);
    // When "Default" is unknown too, the result is 0, so callers never see a negative index.
    if (index < 0) index = settings.SortingLayerIndex("Default");
    return std::max(index, 0);
}

bool Renderer::DrawnAbove(const Renderer& a, const Renderer& b) {
    int layerA = a.sortingLayerIndex(), layerB = b.sortingLayerIndex();
    if (layerA != layerB) return layerA > layerB;
    if (a.sortingOrder_ != b.sortingOrder_) return a.sortingOrder_ > b.sortingOrder_;
    return SceneOrder::After(a, b);
}

bool Renderer::PictureBounds(const GameObject& root, Vec2& min, Vec2& max) {
    bool found = false;
    auto take = [&](Vec2 lo, Vec2 hi) {
        // The first box overwrites whatever the caller left in min and max; later ones only widen
        // it.
        min = found ? Vec2{std::min(min.x, lo.x), std::min(min.y, lo.y)} : lo;
        max = found ? Vec2{std::max(max.x, hi.x), std::max(max.y, hi.y)} : hi;
        found = true;
    };
    Vec2 lo, hi;
    for (const Renderer* r : root.GetComponents<Renderer>())
        if (r->enabled() && r->WorldBounds(lo, hi)) take(lo, hi);
    for (const Transform* child : root.transform().children())
        if (child->gameObject().activeSelf() && PictureBounds(child->gameObject(), lo, hi)) take(lo, hi);
    return found;
}

}  // namespace engine
