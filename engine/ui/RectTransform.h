#pragma once
// Places a UI object inside its parent's rect: anchors (fractions of the parent rect), a pivot
// (fraction of its own rect), the pivot's position from the anchors and the size beyond the anchors.
// The result is written to the object's Transform local position, in canvas units, so the
// Transform's scale and z rotation still apply (punches, wobbles) and tweens of the Transform work:
// a move made through the Transform is taken into the anchored position.
//
//     rt->SetAnchorMin({0.5f, 1}); rt->SetAnchorMax({0.5f, 1}); rt->SetPivot({0.5f, 1});
//     rt->SetAnchoredPosition({0, -40}); rt->SetSizeDelta({360, 360});  // 360 x 360, 40 below the top centre
//
// JSON: {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[-80,-80]}  (stretched, 40 in)
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform final : public Component {
    COMPONENT_TYPE(RectTransform)
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // Corners of the rect relative to their anchors (lower-left and upper-right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Gives the rect this width or height, whatever the anchors spread over.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rect in the object's own space: the pivot is the origin.
    Rect rect() const;
    // The same for a given parent rect (layout passes know it already).
    Rect RectIn(const Rect& parentRect) const;
    // The rect it is laid out in: the parent's rect, the canvas's for a canvas child.
    Rect ParentRect() const;
    // Screen space is the canvas's: pixels of the play area, origin at the lower left, y up.
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // Writes the pivot's place in `parentRect` to the Transform's local position.
    void ApplyLayout(const Rect& parentRect);
    void ApplyLayout() { ApplyLayout(ParentRect()); }

    void Awake() override { ApplyLayout(); }
    void OnEnable() override { ApplyLayout(); }

private:
    Vec2 AnchorReference(const Rect& parentRect) const;
    void AdoptTransformMove() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 written_{};  // the local position the last layout wrote
    bool laidOut_ = false;
};

}  // namespace engine
