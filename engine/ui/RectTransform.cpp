/*
 * Computes a UI object's rect from its anchors, pivot and size, and keeps the Transform's local
 * position in step with it. Rects are not stored: each request climbs the parents to the nearest
 * canvas or rect transform. Every setter ends in ApplyLayout, which writes the pivot's position
 * and remembers it in written_. A later difference between the two means something moved the
 * Transform directly, and AdoptTransformMove folds that move into the anchored position before it
 * is read or laid out again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace engine {

DEFINE_COMPONENT(RectTransform) {
    t.Field("anchorMin", &RectTransform::anchorMin_);
    t.Field("anchorMax", &RectTransform::anchorMax_);
    t.Field("pivot", &RectTransform::pivot_);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    t.Field("sizeDelta", &RectTransform::sizeDelta_);
}

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::AdoptTransformMove() const {
    if (!laidOut_) return;
    Vec2 local = transform().localPosition().xy();
    if (local == written_) return;
    // If the last layout wrote y = -40 and a tween has moved the Transform to -30, the anchored
    // position gains 10.
    anchoredPosition_ = anchoredPosition_ + (local - written_);
    written_ = local;
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptTransformMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    AdoptTransformMove();
    anchorMin_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    AdoptTransformMove();
    anchorMax_ = v;
    ApplyLayout();
}

void RectTransform::SetPivot(Vec2 v) {
    AdoptTransformMove();
    pivot_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Must come before the assignment: otherwise ApplyLayout would find the pending Transform move
    // and add it on top of the new value.
    AdoptTransformMove();
    anchoredPosition_ = v;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    AdoptTransformMove();
    sizeDelta_ = v;
    ApplyLayout();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 change = v - offsetMin();
    sizeDelta_ = sizeDelta_ - change;
    // Moves the pivot by the share that keeps the opposite corner still. With size 100 and pivot
    // 0.5, moving the left offset from -50 to -70 gives size 120 and position -10, so the right
    // offset stays 50.
    anchoredPosition_ = anchoredPosition_ + Mul(change, Vec2{1, 1} - pivot_);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 change = v - offsetMax();
    sizeDelta_ = sizeDelta_ + change;
    anchoredPosition_ = anchoredPosition_ + Mul(change, pivot_);
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptTransformMove();
    // The anchors already contribute this much size, so only the rest goes into sizeDelta: 300
    // wide under a parent of 400 with anchors 0 to 1 stores -100.
    Vec2 spread = Mul(ParentRect().size(), anchorMax_ - anchorMin_);
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - spread.x;
    else
        sizeDelta_.y = size - spread.y;
    ApplyLayout();
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parentRect) const {
    if (auto* c = GetComponent<Canvas>()) return c->rect();
    Vec2 size = Mul(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    // An object between two rect transforms without one of its own passes its parent's rect on.
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        if (auto* c = p->gameObject().GetComponent<Canvas>()) return c->rect();
        if (auto* r = p->gameObject().GetComponent<RectTransform>()) return r->rect();
    }
    // With no rect above, the parent counts as empty, so the anchors add nothing and sizeDelta
    // alone is the size.
    return {};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    return rect().Contains(transform().InverseTransformPoint(screenPoint));
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vec2 lo = parentRect.min() + Mul(parentRect.size(), anchorMin_);
    Vec2 hi = parentRect.min() + Mul(parentRect.size(), anchorMax_);
    // Stretched anchors span a range, and the pivot picks the point in it; when both anchors
    // coincide the pivot has no effect here.
    return lo + Mul(hi - lo, pivot_);
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    if (GetComponent<Canvas>()) return;  // the canvas places itself over the screen
    AdoptTransformMove();
    Vec2 local = AnchorReference(parentRect) + anchoredPosition_;
    Vec3 current = transform().localPosition();
    // Writes only on a real change and carries z over, since layout decides x and y alone.
    if (current.xy() != local) transform().SetLocalPosition({local.x, local.y, current.z});
    written_ = local;
    laidOut_ = true;
}

}  // namespace engine
