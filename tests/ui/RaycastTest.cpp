/*
 * Asks which graphic lies under a screen point, and whether game code is told that the pointer is
 * over the UI. The fixture lays two overlapping images on one canvas at scale 1, and tests then
 * change order, groups, transforms or masks and query again at once, without stepping a frame. The
 * last test goes through real pointer input instead, where each press, move or release steps one
 * frame.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIEventSystem.h"

namespace engine::test {

// What a world object's Update sees, as game code would ask before reacting to a press.
class OverUiProbe final : public Component {
    COMPONENT_TYPE(OverUiProbe)
public:
    // Adds one entry per frame, so the index in the list tells which pointer step it belongs to.
    void Update() override { seen.push_back(UIEventSystem::Get().IsPointerOverUI()); }
    std::vector<bool> seen;
};
DEFINE_COMPONENT(OverUiProbe) {}

namespace {

class Raycast : public UIFixture {
protected:
    Graphic* HitAt(Vec2 p) { return world.System<CanvasSystem>().Raycast(p); }

    // Initialisers run in declaration order, so the canvas must stay above the images that are
    // parented to it. On screen, back spans x 340 to 740 and front 440 to 840, both y 760 to 1160.
    GameObject* canvas = MakeCanvas();
    Image* back = MakeImage("Back", canvas, {0, 0}, {400, 400});
    Image* front = MakeImage("Front", canvas, {100, 0}, {400, 400});
};

TEST_F(Raycast, LaterSiblingsAreOnTop) {
    EXPECT_EQ(HitAt({540 + 250, 960}), front);
    EXPECT_EQ(HitAt({540 - 150, 960}), back);
    EXPECT_EQ(HitAt({540 + 350, 960}), nullptr);
    front->transform().SetAsFirstSibling();
    // x = 590 lies in both images, so the sibling order alone decides the hit.
    EXPECT_EQ(HitAt({540 + 50, 960}), back);
}

TEST_F(Raycast, HigherSortingOrderCanvasIsOnTopWhateverTheSceneOrder) {
    GameObject* popup = MakeCanvas("Popup");
    Image* veil = MakeImage("Veil", popup, {0, 0}, {1080, 1920});
    EXPECT_EQ(HitAt({540, 960}), veil);
    // The popup is still the later canvas in the scene, so losing here shows that the sorting
    // order is compared first.
    popup->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(HitAt({540, 960}), front);
}

TEST_F(Raycast, GroupsBlockOrLetThroughAndInactiveOrNonTargetsNeverHit) {
    struct Case {
        const char* name;
        bool blocksRaycasts, interactable, raycastTarget, active;
        bool frontHit;
    };
    const Case cases[] = {
        {"plain", true, true, true, true, true},
        {"group not interactable still blocks", true, false, true, true, true},
        {"group lets rays through", false, true, true, true, false},
        {"not a raycast target", true, true, false, true, false},
        {"inactive", true, true, true, false, false},
    };
    auto* group = front->gameObject().AddComponent<CanvasGroup>();
    for (const auto& c : cases) {
        // Each case sets all four switches, so nothing carries over from the case before. A ray
        // that front doesn't take reaches back, which covers the same point.
        group->SetBlocksRaycasts(c.blocksRaycasts);
        group->SetInteractable(c.interactable);
        front->SetRaycastTarget(c.raycastTarget);
        front->gameObject().SetActive(c.active);
        EXPECT_EQ(HitAt({540 + 50, 960}), c.frontHit ? static_cast<Graphic*>(front) : back) << c.name;
    }
}

TEST_F(Raycast, RotationAndScaleOfTheTransformApply) {
    Image* bar = MakeImage("Bar", canvas, {0, 600}, {400, 100});
    EXPECT_EQ(HitAt({540 + 150, 960 + 600}), bar);
    // The bar spans x 340 to 740; turned about its centre it spans x 490 to 590 and y 1360 to
    // 1760. Half scale then leaves 100 above the centre, so 150 misses and 90 hits.
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_NE(HitAt({540 + 150, 960 + 600}), bar);
    EXPECT_EQ(HitAt({540, 960 + 600 + 150}), bar);
    EXPECT_TRUE(bar->rectTransform()->ContainsScreenPoint({540, 960 + 600 + 150}));
    bar->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_NE(HitAt({540, 960 + 600 + 150}), bar);
    EXPECT_EQ(HitAt({540, 960 + 600 + 90}), bar);
}

TEST_F(Raycast, MasksHideWhatIsOutsideThem) {
    GameObject* viewport = MakeRect("Viewport", canvas, {.position = {0, -600}, .size = {200, 200}});
    viewport->AddComponent<RectMask2D>();
    Image* item = MakeImage("Item", viewport, {0, 0}, {600, 100});
    EXPECT_EQ(HitAt({540 + 50, 960 - 600}), item);
    // x = 790 is inside the item, which reaches 840, but past the viewport's edge at 640.
    EXPECT_EQ(HitAt({540 + 250, 960 - 600}), nullptr);
}

TEST_F(Raycast, PointerOverUiIsKnownBeforeUpdateAndWhileAPressIsHeld) {
    auto* probe = world.CreateGameObject("Probe")->AddComponent<OverUiProbe>();
    Press({540, 960});           // on the images
    MoveTo({540, 1800});         // dragged off them, still held
    Release({540, 1800});
    Press({100, 1800});          // on nothing
    // The second and third entries stay true although the pointer has left the images: the answer
    // holds from the press through the frame of the release.
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, true, true, false}));
}

}  // namespace
}  // namespace engine::test
