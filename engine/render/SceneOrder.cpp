#include "engine/render/SceneOrder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The root's index, the sibling indices down to the object, then the component's index.
std::vector<int> PathOf(const Component& c) {
    std::vector<int> path;
    const Transform* t = &c.transform();
    for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
    const auto& roots = t->gameObject().world().roots();
    path.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), &t->gameObject()) - roots.begin()));
    std::reverse(path.begin(), path.end());
    const auto& components = c.gameObject().components();
    auto own = std::find_if(components.begin(), components.end(), [&](const auto& owned) { return owned.get() == &c; });
    // The component index sorts below any child's sibling index: -1 - index keeps a parent's
    // components before its children.
    path.push_back(-1 - static_cast<int>(components.end() - own));
    return path;
}
}  // namespace

bool SceneOrder::After(const Component& a, const Component& b) { return PathOf(a) > PathOf(b); }

}  // namespace engine
