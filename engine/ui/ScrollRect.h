#pragma once
// Drag scrolling of a content rect inside a viewport (give the viewport a RectMask2D to clip it):
// vertically, horizontally or both, kept so the content covers the viewport, gliding on after a
// flick when inertia is on. Buttons inside still click on a tap; a drag scrolls instead.
//
// JSON: {"type":"ScrollRect","content":"list","viewport":"viewport","horizontal":false,"vertical":true,
//        "inertia":true,"decelerationRate":0.135}
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Component, public PointerHandler {
    COMPONENT_TYPE(ScrollRect)
public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The one set, else the scroll view's own rect.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The part of the speed left after one second of gliding.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    Vec2 velocity() const { return velocity_; }

    // 0..1 along each axis the content is longer than the viewport: 0 shows its left or bottom
    // end, 1 its right or top end.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    bool WantsDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void LateUpdate() override;

private:
    struct Box {
        Vec2 min, max;
    };
    // Content and viewport in the content's parent space.
    bool Boxes(Box& content, Box& view) const;
    Vec2 ParentPoint(Vec2 screen) const;
    // Moves the content by `delta` along the enabled axes, then back inside its limits; returns
    // which axes had to be held back.
    void MoveContent(Vec2 delta, bool& heldX, bool& heldY);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 lastPointer_;
    Vec2 previousPosition_;
};

}  // namespace engine
