#include "engine/render/Renderer.h"

#include <algorithm>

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
    if (index < 0) index = settings.SortingLayerIndex("Default");
    return std::max(index, 0);
}

bool Renderer::DrawnAbove(const Renderer& a, const Renderer& b) {
    int layerA = a.sortingLayerIndex(), layerB = b.sortingLayerIndex();
    if (layerA != layerB) return layerA > layerB;
    if (a.sortingOrder_ != b.sortingOrder_) return a.sortingOrder_ > b.sortingOrder_;
    return SceneOrder::After(a, b);
}

}  // namespace engine
