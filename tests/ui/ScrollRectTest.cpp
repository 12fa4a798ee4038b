/*
 * Drives a scroll view with pointer input and checks where its content ends up. The list is 1200
 * tall in a 400 viewport, so its anchored y runs from 0 at the top to 800 at the end, while the
 * normalized position runs from 1 down to 0. Inertia is off unless a test turns it on, so content
 * stays where a drag leaves it.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

// A 400 x 400 viewport at the screen's centre over a list 1200 tall with a button near its top.
class Scrolling : public UIFixture {
protected:
    Scrolling() {
        GameObject* view = MakeRect("Viewport", MakeCanvas(), {.size = {400, 400}});
        // The list itself has no graphic; this image gives the pointer something to hit on its
        // empty rows.
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        GameObject* list = MakeRect("List", view, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 1200}});
        content = list->GetComponent<RectTransform>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetInertia(false);
        GameObject* item = MakeRect("Item", list, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -100}, .size = {200, 100}});
        item->AddComponent<Image>();
        item->AddComponent<Button>()->AddListener([this] { ++clicks; });
    }
    // Moves in equal steps of one frame each, the last one already at the release point; 300 in 4
    // steps is 75 a frame.
    void Drag(Vec2 from, float up, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + Vec2{0, up * float(i) / float(steps)});
        Release(from + Vec2{0, up});
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    int clicks = 0;
    // The item covers y 1010 to 1110 at the start, so 1060 is on the button and 860 is below it
    // but inside the viewport.
    const Vec2 onItem{540, 960 + 100}, onEmptyRow{540, 960 - 100};
};

TEST_F(Scrolling, DragsTheContentWithinItsEnds) {
    Drag(onEmptyRow, 300);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 300.0f / 800, 1e-4);
    Drag(onEmptyRow, 2000);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3) << "the list's end stays at the viewport's bottom";
    Drag(onEmptyRow, -3000);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3) << "no horizontal scrolling";
}

TEST_F(Scrolling, AButtonInsideClicksOnATapButADragStartingOnItScrolls) {
    Tap(onItem);
    EXPECT_EQ(clicks, 1);
    Drag(onItem, 200);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3);
}

TEST_F(Scrolling, AFlickGlidesOnAndSlowsToAStop) {
    scroll->SetInertia(true);
    // Moves 30 units a frame, about 1800 a second, so the list is still moving at release.
    Drag(onEmptyRow, 90, 3);
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Frames(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    Frames(600);
    // Exact zero is expected: after ten seconds the glide must have ended, not merely become very
    // slow.
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(content->anchoredPosition().y, 800 + 1e-3);
}

TEST_F(Scrolling, NormalizedPositionJumpsAlongTheList) {
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3);
    // (1 - 0.75) * 800 = 200.
    scroll->SetNormalizedPosition({0, 0.75f});
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3);
}

}  // namespace
}  // namespace engine::test
