/*
 * Works out a canvas's scale and logical size from the screen size and lays its transform over the
 * screen. FitTo runs when the canvas wakes and again before each walk of the graphics by
 * CanvasSystem, which lists the canvas only while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

namespace {
bool Near(Vec3 a, Vec3 b) { return (a - b).Length() < 1e-4f; }
}  // namespace

DEFINE_COMPONENT(Canvas) {
    t.Field("referenceResolution", &Canvas::referenceResolution_);
    t.Field("scaleMode", &Canvas::scaleMode_);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_);
    t.Field("sortingOrder", &Canvas::sortingOrder_);
}

void Canvas::FitTo(Vec2 screen) {
    Vec2 ratio{screen.x / referenceResolution_.x, screen.y / referenceResolution_.y};
    switch (scaleMode_) {
        case CanvasScaleMode::MatchWidthOrHeight: {
            float t = Clamp01(matchWidthOrHeight_);
            // Blends the logarithms: a 540 x 1920 screen against 1080 x 1920 has ratios 0.5 and 1,
            // so t = 0.5 gives 2^-0.5, about 0.71, not the plain mean 0.75.
            scaleFactor_ = std::exp2(std::log2(ratio.x) * (1 - t) + std::log2(ratio.y) * t);
            break;
        }
        case CanvasScaleMode::Expand: scaleFactor_ = std::min(ratio.x, ratio.y); break;
        case CanvasScaleMode::Shrink: scaleFactor_ = std::max(ratio.x, ratio.y); break;
    }
    // Written as a negation so that NaN, which log2(0) times a zero weight yields, is caught as
    // well; the division below needs a positive factor.
    if (!(scaleFactor_ > 0)) scaleFactor_ = 1;  // a zero-sized screen while minimised
    size_ = screen / scaleFactor_;

    Transform& t = transform();
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
    // Dividing by the parent's scale cancels it out.
    Vec3 scale{scaleFactor_ / parentScale.x, scaleFactor_ / parentScale.y, 1};
    Vec3 centre{screen.x / 2, screen.y / 2, t.position().z};
    // Written only on a change, so an unchanged screen leaves every transform below clean.
    if (t.eulerAngles().z != 0) t.SetEulerAngles({});
    if (!Near(t.localScale(), scale)) t.SetLocalScale(scale);
    if (!Near(t.position(), centre)) t.SetPosition(centre);
}

void Canvas::Awake() {
    gameObject().world().System<UIEventSystem>();
    FitTo(CanvasSystem::ScreenSize());
}

void Canvas::OnEnable() { gameObject().world().System<CanvasSystem>().Add(*this); }

void Canvas::OnDisable() { gameObject().world().System<CanvasSystem>().Remove(*this); }

}  // namespace engine
