#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/OrthoView.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneOrder.h"

namespace engine {

namespace {
// The renderer that shows a collider: its own object's, else the first one below it.
const Renderer* RendererOf(const Collider2D& collider) {
    if (const auto* own = collider.GetComponent<Renderer>()) return own;
    return collider.gameObject().GetComponentInChildren<Renderer>();
}

bool ColliderDrawnAbove(const Collider2D& a, const Collider2D& b) {
    const Renderer* ra = RendererOf(a);
    const Renderer* rb = RendererOf(b);
    if (ra && rb && ra != rb) return Renderer::DrawnAbove(*ra, *rb);
    return SceneOrder::After(a, b);
}

// A collider's picture is what its object and those below it draw; a collider that draws nothing
// itself (an instrument's sensor) belongs to the picture of the nearest object above it that does.
float DistanceToPicture(const Collider2D& collider, Vec2 point) {
    Vec2 min, max;
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        if (!Renderer::PictureBounds(t->gameObject(), min, max)) continue;
        float dx = std::max({min.x - point.x, 0.0f, point.x - max.x});
        float dy = std::max({min.y - point.y, 0.0f, point.y - max.y});
        return std::sqrt(dx * dx + dy * dy);
    }
    return std::numeric_limits<float>::infinity();
}
}  // namespace

RenderSystem::RenderSystem(World& world) : world_(world) {
    world.System<PhysicsSystem>().SetDrawOrder(ColliderDrawnAbove);
    world.System<PhysicsSystem>().SetPictureDistance(DistanceToPicture);
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::AddOverlay(Overlay& overlay, int order) {
    RemoveOverlay(overlay);
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    overlays_.insert(at, {&overlay, order});
}

void RenderSystem::RemoveOverlay(Overlay& overlay) {
    std::erase_if(overlays_, [&](const OverlayEntry& e) { return e.overlay == &overlay; });
}

std::vector<const Renderer*> RenderSystem::SortedRenderers() const {
    struct Keyed {
        int layer, order;
        const Renderer* renderer;
    };
    std::vector<Keyed> keyed;
    // FindObjectsOfType walks the scene depth first, so a stable sort keeps scene order for ties.
    for (const Renderer* r : world_.FindObjectsOfType<Renderer>())
        if (r->enabled()) keyed.push_back({r->sortingLayerIndex(), r->sortingOrder(), r});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    std::vector<const Renderer*> sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& k : keyed) sorted.push_back(k.renderer);
    return sorted;
}

void RenderSystem::BuildFrame(DrawList& list) {
    list.Clear();
    OrthoView view = OrthoView::Current();
    for (const Renderer* r : SortedRenderers()) r->Draw(list, view);
    for (const OverlayEntry& e : overlays_) e.overlay->DrawOverlay(list);
}

Color RenderSystem::Background() const {
    const Camera* camera = Camera::main();
    return camera ? camera->backgroundColor() : Color{0, 0, 0, 1};
}

void RenderSystem::Draw(GraphicsDevice& device, Color background) {
    device.Clear(list_, background);
    device.Draw(list_);
    std::swap(list_, drawnList_);
    drawnBackground_ = background;
    drawnOnce_ = true;
}

void RenderSystem::Render(GraphicsDevice& device) {
    BuildFrame(list_);
    Draw(device, Background());
}

bool RenderSystem::RenderIfChanged(GraphicsDevice& device, bool force) {
    BuildFrame(list_);
    Color background = Background();
    bool same = drawnOnce_ && background == drawnBackground_;
    if (!force && same && list_ == drawnList_) return false;
    RenderBackend& backend = device.backend();
    if (!same || !backend.KeepsPicture()) {
        Draw(device, background);
        return true;
    }
    // The kept picture is the last list's: only where this one differs needs drawing. A window that
    // lost what it showed (uncovered, shaken) gets the whole picture back by presenting it.
    std::vector<ClipRect> areas =
        list_.ChangedAreas(drawnList_, static_cast<float>(backend.width()), static_cast<float>(backend.height()));
    device.DrawAreas(list_, background, areas);
    std::swap(list_, drawnList_);
    return force || !areas.empty();  // none when what changed lies off the screen
}

}  // namespace engine
