/*
 * Scrolls a content rect inside a viewport by dragging, by gliding after release, or by a
 * normalized position. All three go through MoveContent, which shifts the content's anchored
 * position, measures both boxes in the space of the content's parent and pushes the content back
 * within its limits. Drag events move the content at once, while LateUpdate derives a velocity
 * from the movement between frames and spends it once the drag ends. Without content or a shared
 * parent space, measuring fails and no limits apply.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

DEFINE_COMPONENT(ScrollRect) {
    t.Field("content", &ScrollRect::content_);
    t.Field("viewport", &ScrollRect::viewport_);
    t.Field("horizontal", &ScrollRect::horizontal_);
    t.Field("vertical", &ScrollRect::vertical_);
    t.Field("inertia", &ScrollRect::inertia_);
    t.Field("decelerationRate", &ScrollRect::decelerationRate_);
}

namespace {

// Slower than this (parent units a second) the glide stops.
constexpr float kRestSpeed = 1;

// The box around `rect` of `t`'s space, in the space of `into`.
void BoxIn(const Transform& t, const Rect& rect, const Transform& into, Vec2& min, Vec2& max) {
    // Goes from t's space to the world and on into the target space. All four corners are mapped
    // because rotation can make any of them the extreme.
    Affine2 m = into.LocalToWorld().Inverse() * t.LocalToWorld();
    Vec2 corners[] = {m.Apply(rect.min()), m.Apply({rect.xMax(), rect.yMin()}), m.Apply(rect.max()),
                      m.Apply({rect.xMin(), rect.yMax()})};
    min = max = corners[0];
    for (Vec2 c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
}

// How far the content must move along one axis to stay in its limits: covering the view when it
// is longer, else resting at the view's start (`fromMax`: its top).
float Correction(float cMin, float cMax, float vMin, float vMax, bool fromMax) {
    // Content 200 high in a view of 500 is aligned with the view's top when fromMax is set,
    // otherwise with its lower edge.
    if (cMax - cMin <= vMax - vMin) return fromMax ? vMax - cMax : vMin - cMin;
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Boxes(Box& content, Box& view) const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v || !c->transform().parent()) return false;
    // Anchored positions move in this space, so a correction measured here can be added to them
    // directly.
    const Transform& space = *c->transform().parent();
    BoxIn(c->transform(), c->rect(), space, content.min, content.max);
    BoxIn(v->transform(), v->rect(), space, view.min, view.max);
    return true;
}

Vec2 ScrollRect::ParentPoint(Vec2 screen) const {
    RectTransform* c = content_.get();
    Transform* parent = c ? c->transform().parent() : nullptr;
    return parent ? parent->InverseTransformPoint(screen) : screen;
}

void ScrollRect::MoveContent(Vec2 delta, bool& heldX, bool& heldY) {
    heldX = heldY = false;
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 move{horizontal_ ? delta.x : 0, vertical_ ? delta.y : 0};
    // Moves first and measures afterwards, so the correction covers both an overshoot from this
    // move and content or a view that has been resized.
    c->SetAnchoredPosition(c->anchoredPosition() + move);
    Box content, view;
    if (!Boxes(content, view)) return;
    Vec2 fix{horizontal_ ? Correction(content.min.x, content.max.x, view.min.x, view.max.x, false) : 0,
             vertical_ ? Correction(content.min.y, content.max.y, view.min.y, view.max.y, true) : 0};
    // The tolerance keeps rounding noise from counting as a limit, which would stop the glide on
    // that axis.
    heldX = std::abs(fix.x) > 1e-4f;
    heldY = std::abs(fix.y) > 1e-4f;
    if (heldX || heldY) c->SetAnchoredPosition(c->anchoredPosition() + fix);
}

Vec2 ScrollRect::normalizedPosition() const {
    Box content, view;
    if (!Boxes(content, view)) return {};
    auto along = [](float cMin, float cMax, float vMin, float vMax) {
        float excess = (cMax - cMin) - (vMax - vMin);
        // Content from -100 to 900 in a view from 0 to 500 has an excess of 500 and gives 100 /
        // 500 = 0.2. On y, 0 shows the bottom and 1 the top. Content that fits returns 0.
        return excess > 0 ? Clamp01((vMin - cMin) / excess) : 0.0f;
    };
    return {along(content.min.x, content.max.x, view.min.x, view.max.x),
            along(content.min.y, content.max.y, view.min.y, view.max.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Box content, view;
    if (!Boxes(content, view)) return;
    auto shift = [](float n, float cMin, float cMax, float vMin, float vMax) {
        float excess = (cMax - cMin) - (vMax - vMin);
        // The inverse of normalizedPosition: it finds where the content's lower edge should be and
        // subtracts where it is now.
        return excess > 0 ? (vMin - Clamp01(n) * excess) - cMin : 0.0f;
    };
    bool heldX = false, heldY = false;
    MoveContent({shift(position.x, content.min.x, content.max.x, view.min.x, view.max.x),
                 shift(position.y, content.min.y, content.max.y, view.min.y, view.max.y)},
                heldX, heldY);
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    dragging_ = true;
    velocity_ = {};
    // Starts from where the pointer was before this event, so the next OnDrag includes the
    // movement that began the drag.
    lastPointer_ = ParentPoint(e.position - e.delta);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    Vec2 now = ParentPoint(e.position);
    bool heldX = false, heldY = false;
    MoveContent(now - lastPointer_, heldX, heldY);
    lastPointer_ = now;
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    float dt = gameObject().world().time().unscaledDeltaTime;
    Vec2 position = c->anchoredPosition();
    if (dragging_) {
        // Moves the velocity part of the way to this frame's speed: at dt 0.02 the weight is 0.2.
        // The cap at 1 prevents overshoot on long frames, and holding the pointer still lets the
        // velocity fade before release.
        if (dt > 0) velocity_ = velocity_ + ((position - previousPosition_) / dt - velocity_) * std::min(1.0f, dt * 10);
    } else {
        Vec2 glide = inertia_ ? velocity_ * dt : Vec2{};
        bool heldX = false, heldY = false;
        // Runs even with no glide, so the content is brought back within its limits each frame
        // outside a drag.
        MoveContent(glide, heldX, heldY);
        // The rate is the fraction of speed left after one second, whatever the frame rate: 0.25
        // over half a second keeps 0.5.
        float keep = std::pow(decelerationRate_, dt);
        velocity_ = {heldX ? 0 : velocity_.x * keep, heldY ? 0 : velocity_.y * keep};
        if (velocity_.Length() < kRestSpeed || !inertia_) velocity_ = {};
    }
    // Recorded after any glide or correction, so the next drag frame measures only movement made
    // since now.
    previousPosition_ = c->anchoredPosition();
}

}  // namespace engine
