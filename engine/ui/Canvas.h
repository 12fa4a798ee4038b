#pragma once
// The root of a screen-space UI: laid out against a reference resolution (1080 x 1920) and scaled
// to the play area. The canvas's Transform is placed over the screen (its position the screen's
// centre, its scale the scale factor), so the world position of anything on it is in screen pixels.
// Canvases with a higher sorting order draw later (on top) and take the pointer first.
//
// JSON: {"type":"Canvas","sortingOrder":10,"scaleMode":"MatchWidthOrHeight","matchWidthOrHeight":0.5}
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Rect.h"

namespace engine {

// MatchWidthOrHeight blends the width and height ratios (0: width only, 1: height only, in log
// space); Expand keeps the whole reference visible; Shrink fills the screen with it.
enum class CanvasScaleMode { MatchWidthOrHeight, Expand, Shrink };

class Canvas final : public Component {
    COMPONENT_TYPE(Canvas)
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 v) { referenceResolution_ = v; }
    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode m) { scaleMode_ = m; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float v) { matchWidthOrHeight_ = v; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit, as of the last fit.
    float scaleFactor() const { return scaleFactor_; }
    // In canvas units around the canvas's centre.
    Rect rect() const { return {-size_.x / 2, -size_.y / 2, size_.x, size_.y}; }

    // Sizes the canvas for a screen of `screenSize` pixels and places its Transform over it.
    void FitTo(Vec2 screenSize);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 referenceResolution_ = kReferenceResolution;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.5f;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    Vec2 size_ = kReferenceResolution;
};

}  // namespace engine

ENUM_NAMES(engine::CanvasScaleMode, "MatchWidthOrHeight", "Expand", "Shrink");
