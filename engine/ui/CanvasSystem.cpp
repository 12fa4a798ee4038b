/*
 * Walks the enabled canvases depth first and hands each graphic to a visitor with its rect and the
 * state gathered on the way down. Walk lays out an object, folds in its group and mask, visits its
 * graphics and then goes on to its children, which need the parent's finished rect. Drawing and
 * Raycast share this walk, so the pointer meets the same order and rects as the picture. The state
 * is passed by value, so one branch cannot change its siblings.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The screen box around a rect of `t`'s space.
ClipRect ScreenBox(const Transform& t, const Rect& rect) {
    const Affine2& m = t.LocalToWorld();
    Vec2 corners[] = {m.Apply(rect.min()), m.Apply({rect.xMax(), rect.yMin()}), m.Apply(rect.max()),
                      m.Apply({rect.xMin(), rect.yMax()})};
    ClipRect box{corners[0], corners[0]};
    // Under a rotation any corner may be the outermost, so all four are compared.
    for (Vec2 c : corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    return box;
}

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    ClipRect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)}, {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    // Boxes that do not meet would give a max below min. With x ranges 0 to 10 and 20 to 30, min
    // is 20 and max 10; raising max to 20 makes the box empty, not inverted.
    r.max = {std::max(r.max.x, r.min.x), std::max(r.max.y, r.min.y)};
    return r;
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) : drawer_(*this) { world.System<RenderSystem>().AddOverlay(drawer_); }

void CanvasSystem::Add(Canvas& canvas) {
    // A canvas already listed keeps its place and is not walked twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> CanvasSystem::SortedCanvases() const {
    std::vector<Canvas*> sorted = canvases_;
    // Stable, so canvases with equal sorting order stay in the order they were enabled.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return sorted;
}

Vec2 CanvasSystem::ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

void CanvasSystem::ForEachGraphic(const Visitor& visit) {
    Vec2 screen = ScreenSize();
    for (Canvas* canvas : SortedCanvases()) {
        canvas->FitTo(screen);
        Walk(canvas->transform(), canvas->rect(), {}, *canvas, visit, true);
    }
}

void CanvasSystem::Walk(Transform& t, const Rect& parentRect, UIBranchState state, const Canvas& canvas,
                        const Visitor& visit, bool isRoot) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    Rect rect = parentRect;
    if (!isRoot) {
        if (go.GetComponent<Canvas>()) return;  // a canvas inside a canvas is drawn in its own order
        if (auto* rt = go.GetComponent<RectTransform>()) {
            rt->ApplyLayout(parentRect);
            rect = rt->RectIn(parentRect);
        }
    }
    if (auto* group = go.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Drops what the groups above have set, but not the clip: masks above still cut this
        // branch.
        if (group->ignoreParentGroups()) state.alpha = 1, state.interactable = state.blocksRaycasts = true;
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        // Needs the layout applied above, since the box comes from the transform. Set before the
        // visit, so the mask also clips graphics on its own object.
        ClipRect box = ScreenBox(t, rect);
        state.clip = state.clip ? Intersect(*state.clip, box) : box;
    }
    // With an empty visitor the walk only does the layout.
    if (visit)
        for (const auto& c : go.components())
            if (c->enabled() && c->componentType().IsA(Graphic::StaticType())) visit(static_cast<Graphic&>(*c), rect, state, canvas);
    for (Transform* child : t.children()) Walk(*child, rect, state, canvas, visit, false);
}

Graphic* CanvasSystem::Raycast(Vec2 screenPoint) {
    Graphic* top = nullptr;
    ForEachGraphic([&](Graphic& g, const Rect& rect, const UIBranchState& state, const Canvas&) {
        if (!g.raycastTarget() || !state.blocksRaycasts || !state.Shows(screenPoint)) return;
        // Later graphics lie on top, so each hit replaces the one before. Alpha is not tested: a
        // fully faded graphic still takes the pointer unless its group lets rays through.
        if (rect.Contains(g.transform().InverseTransformPoint(screenPoint))) top = &g;
    });
    return top;
}

}  // namespace engine
