/*
 * Builds canvases and rects in code, steps the world and compares where they land on the screen
 * with worked values. Placements are in units of a 1080 x 1920 reference, and the canvas's scale
 * factor turns them into pixels, with y growing upwards. A change of screen size is followed by a
 * frame before positions are read; the offsets test reads the RectTransform directly, without
 * stepping.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace engine::test {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

class Layout : public UIFixture {};

struct ScaleCase {
    const char* name;
    int width, height;
    CanvasScaleMode mode;
    float match;
    float scale;
};

// At 1080 x 1440 the width ratio is 1080 / 1080 = 1 and the height ratio 1440 / 1920 = 0.75. Match
// 0 takes the first and match 1 the second; 0.5 blends their logarithms, which gives sqrt(1 *
// 0.75) = 0.8660254, not the plain mean 0.875. Expand takes the smaller ratio and Shrink the
// larger.
TEST_F(Layout, CanvasScalesTheReferenceToTheScreenAndCoversIt) {
    const ScaleCase cases[] = {
        {"default window", 540, 960, CanvasScaleMode::MatchWidthOrHeight, 0.5f, 0.5f},
        {"reference size", 1080, 1920, CanvasScaleMode::MatchWidthOrHeight, 0.5f, 1},
        {"wide, width", 1080, 1440, CanvasScaleMode::MatchWidthOrHeight, 0, 1},
        {"wide, height", 1080, 1440, CanvasScaleMode::MatchWidthOrHeight, 1, 0.75f},
        {"wide, halfway in log space", 1080, 1440, CanvasScaleMode::MatchWidthOrHeight, 0.5f, 0.8660254f},
        {"wide, expand", 1080, 1440, CanvasScaleMode::Expand, 0, 0.75f},
        {"wide, shrink", 1080, 1440, CanvasScaleMode::Shrink, 0, 1},
    };
    GameObject* go = MakeCanvas();
    auto* canvas = go->GetComponent<Canvas>();
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        canvas->SetScaleMode(c.mode);
        canvas->SetMatchWidthOrHeight(c.match);
        Frames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.name;
        // The canvas rect is in layout units, so it grows as the scale falls: at 0.75 it is 1440 x
        // 1920 units, again 1080 x 1440 pixels.
        ExpectNear(canvas->rect().size() * c.scale, {float(c.width), float(c.height)}, c.name);
        ExpectNear(go->transform().position().xy(), {c.width / 2.0f, c.height / 2.0f}, c.name);
    }
}

struct PlaceCase {
    const char* name;
    RectPlacement placement;
    // Screen corners at 1080 x 1920 and at 1440 x 1920 (the canvas matches the height there).
    Vec2 min1080, max1080, min1440, max1440;
};

TEST_F(Layout, AnchorsPivotsAndStretchAtTwoWindowSizes) {
    // A size is added to the span between the anchors, and the pivot is the point of the rect that
    // the position moves. For the left half at 1080 wide, the anchors span 0 to 540 and a size of
    // 0 keeps that width, so the offset of 10 gives 10 to 550; at 1440 wide the span is 720,
    // giving 10 to 730.
    const PlaceCase cases[] = {
        {"top centre, hanging 40 below the top",
         {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -40}, .size = {360, 360}},
         {360, 1520}, {720, 1880}, {540, 1520}, {900, 1880}},
        {"stretched over the canvas, 40 in",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-80, -80}},
         {40, 40}, {1040, 1880}, {40, 40}, {1400, 1880}},
        {"bottom-right corner, pivot in its corner",
         {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-20, 20}, .size = {100, 50}},
         {960, 20}, {1060, 70}, {1320, 20}, {1420, 70}},
        {"a bar stretched along the top",
         {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 200}},
         {0, 1720}, {1080, 1920}, {0, 1720}, {1440, 1920}},
        {"left half, pivot off centre",
         {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .pivot = {0, 0}, .position = {10, 0}, .size = {0, 0}},
         {10, 0}, {550, 1920}, {10, 0}, {730, 1920}},
    };
    GameObject* canvasObject = MakeCanvas();
    // Matching the height keeps the scale at 1 for both windows, so the expected corners are plain
    // layout units.
    canvasObject->GetComponent<Canvas>()->SetMatchWidthOrHeight(1);
    for (const auto& c : cases) {
        Screen::SetSize(1080, 1920);
        GameObject* go = MakeRect(c.name, canvasObject, c.placement);
        Frames(1);
        auto [lo, hi] = ScreenCorners(go);
        ExpectNear(lo, c.min1080, c.name);
        ExpectNear(hi, c.max1080, c.name);
        Screen::SetSize(1440, 1920);
        Frames(1);
        std::tie(lo, hi) = ScreenCorners(go);
        ExpectNear(lo, c.min1440, c.name);
        ExpectNear(hi, c.max1440, c.name);
        world.Destroy(go);
    }
}

TEST_F(Layout, ChildrenLayOutInTheirParentsRectAndScaleWithTheCanvas) {
    Screen::SetSize(540, 960);
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect("Panel", canvas, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                                   .position = {0, -40}, .size = {360, 360}});
    // The badge keeps the default centred pivot and zero position, so its centre sits exactly on
    // the panel's corner.
    GameObject* badge = MakeRect("Badge", panel, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .size = {40, 40}});
    Frames(1);
    // The panel's top-right corner, at half scale: (540 + 180, 1920 - 40) / 2.
    ExpectNear(ScreenCentre(badge), {360, 940}, "badge centre");
    auto [lo, hi] = ScreenCorners(badge);
    ExpectNear(hi - lo, {20, 20}, "badge size");
}

TEST_F(Layout, OffsetsFollowFromPositionSizeAndPivotAndSetThemBack) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeRect("Box", canvas, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.25f, 0.5f},
                                              .position = {10, 20}, .size = {-100, -60}});
    auto* rt = go->GetComponent<RectTransform>();
    // The lower offset is position - pivot * size, with x = 10 + 0.25 * 100 = 35; the upper is
    // position + (1 - pivot) * size, with x = 10 - 0.75 * 100 = -65.
    ExpectNear(rt->offsetMin(), {10 + 25, 20 + 30}, "offsetMin");
    ExpectNear(rt->offsetMax(), {10 - 75, 20 - 30}, "offsetMax");
    // Each setter moves one corner and has to rework both position and size. With both offsets at
    // zero the rect fills its parent, whatever the pivot.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    ExpectNear(rt->sizeDelta(), {0, 0}, "sizeDelta");
    ExpectNear(rt->anchoredPosition(), {0, 0}, "anchoredPosition");
    ExpectNear(rt->rect().size(), {1080, 1920}, "rect");
}

TEST_F(Layout, TransformMovesAndTweensMoveTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = MakeRect("Toast", canvas, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -100}});
    auto* rt = go->GetComponent<RectTransform>();
    DOLocalMoveY(world.System<TweenManager>(), go->transform(), go->transform().localPosition().y - 300, 0.5f);
    // The tween lasts 30 frames; one more makes sure that rounding in the summed frame times can't
    // leave it just short.
    Frames(31);
    ExpectNear(rt->anchoredPosition(), {0, -400}, "after the tween");
    // The move stays relative to the anchor when the screen changes.
    Screen::SetSize(1080, 2400);
    Frames(1);
    // The anchor follows the top edge to 2400, while the 400 units below it are scaled to pixels.
    ExpectNear(ScreenCentre(go), {540, 2400 - 400 * canvas->GetComponent<Canvas>()->scaleFactor()}, "taller screen");
}

}  // namespace
}  // namespace engine::test
