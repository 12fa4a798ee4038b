// What the animations do to the picture: the world form on its "Visual" child or its own object,
// the UI form on a rect transform and image, sprite frames, and the simple animator.
#include "AnimFixture.h"
#include "engine/anim/SimpleAnimator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A one-shot that starts displaced and settles back to rest at its end.
constexpr const char* kPopSet = R"({"animations": [
    {"name": "pop", "duration": 0.5,
     "offset": [{"time": 0, "value": [0, 1]}, {"time": 0.5, "value": [0, 0]}],
     "rotation": [{"time": 0, "value": 30}, {"time": 0.5, "value": 0}],
     "scale": [{"time": 0, "value": [2, 2]}, {"time": 0.5, "value": [1, 1]}],
     "alpha": [{"time": 0, "value": 0.5}, {"time": 0.5, "value": 1}]},
    {"name": "pulse", "duration": 1, "scale": [{"time": 0, "value": [1.2, 1.2]}, {"time": 0.5, "value": [1, 1]}, {"time": 1, "value": [1.2, 1.2]}]}
]})";

// Tests put an animation component on an object, step whole frames and read the transform and
// colour back. Frames run at 60 a second: 15 of them are 0.25 s, half of "pop", and 30 play it to
// its end.
class PoseTest : public AnimFixture {
protected:
    PoseTest() { Parse(kPopSet, pop); }

    // The sprite starts at alpha 0.8, not 1, so a fade that multiplies the colour can be told from
    // one that overwrites it: with a keyed alpha of 0.75 the first gives 0.6, the second 0.75.
    GameObject* Picture(const char* name, Vec3 position, Transform* parent = nullptr) {
        GameObject* obj = world.CreateGameObject(name, parent);
        obj->transform().SetLocalPosition(position);
        obj->AddComponent<SpriteRenderer>()->SetColor({1, 1, 1, 0.8f});
        return obj;
    }

    AnimationSet pop;
};

TEST_F(PoseTest, WorldFormMovesTheVisualChildAndFadesItsSprite) {
    GameObject* instrument = world.CreateGameObject("Scraper");
    instrument->transform().SetLocalPosition({1, 2});
    GameObject* visual = Picture("Visual", {0, 0.5f}, &instrument->transform());
    auto* anim = instrument->AddComponent<SkeletonAnimation>();
    anim->animationSet = &pop;
    anim->state().SetAnimation(0, "pop", false);
    // The component sits on the parent, yet the renderer it drives is the child's.
    EXPECT_EQ(anim->spriteRenderer(), visual->GetComponent<SpriteRenderer>());

    Frames(15);  // half way: offset (0, 0.5), 15 degrees, scale 1.5, alpha 0.75
    Transform& v = visual->transform();
    // The child's own 0.5 plus the keyed 0.5: the offset is added to the rest position and does
    // not replace it.
    EXPECT_NEAR(v.localPosition().y, 1.0f, 1e-4);
    EXPECT_NEAR(v.localEulerAngles().z, 15, 1e-3);
    EXPECT_NEAR(v.localScale().x, 1.5f, 1e-4);
    EXPECT_NEAR(anim->spriteRenderer()->color().a, 0.8f * 0.75f, 1e-4);
    EXPECT_EQ(instrument->transform().localPosition(), (Vec3{1, 2, 0})) << "the object itself stays put";

    instrument->SetActive(false);  // a hidden animation leaves its picture at rest
    EXPECT_NEAR(v.localPosition().y, 0.5f, 1e-5);
    EXPECT_NEAR(v.localScale().x, 1, 1e-6);
    EXPECT_NEAR(anim->spriteRenderer()->color().a, 0.8f, 1e-6);
}

// The drag comes at frame 10, a third of the way through, when the offset is 2/3 and the scale
// 5/3. Whatever is set then counts as rest and pose together, so the pose is taken out again: the
// rest becomes y = 4 - 2/3 = 3.33 and scale 0.5 / (5/3) = 0.3.
TEST_F(PoseTest, MovesMadeByOthersMeanwhileAreKept) {
    GameObject* obj = Picture("Scraper", {0, 0});
    auto* anim = obj->AddComponent<SkeletonAnimation>();
    anim->animationSet = &pop;
    anim->state().SetAnimation(0, "pop", false);
    Frames(10);
    obj->transform().SetLocalPosition({3, 4});  // dragged by the finger
    obj->transform().SetLocalScale({0.5f, 0.5f, 1});
    // 40 frames in all, past the 30 that "pop" lasts, so the pose adds nothing more and the new
    // rest shows by itself.
    Frames(30);
    EXPECT_NEAR(obj->transform().localPosition().x, 3, 1e-5);
    EXPECT_NEAR(obj->transform().localPosition().y, 4 - 1.0f * 20 / 30, 1e-4) << "the drag point less the offset at the drag";
    EXPECT_NEAR(obj->transform().localScale().x, 0.5f / (2 - 10 / 30.0f), 1e-4);
    EXPECT_NEAR(obj->transform().localEulerAngles().z, 0, 1e-4);
}

TEST_F(PoseTest, FramesShowTheirSpritesInTurn) {
    Sprite closed, open;
    AnimationSet box;
    Animation a;
    a.name = "open";
    a.duration = 0.5f;
    a.frames = {{0, &closed}, {0.25f, &open}};
    box.animations.push_back(a);
    GameObject* obj = Picture("GiftBox", {});
    auto* anim = obj->AddComponent<SkeletonAnimation>();
    anim->animationSet = &box;
    anim->state().SetAnimation(0, "open", false);
    Frames(1);
    EXPECT_EQ(anim->spriteRenderer()->sprite(), &closed);
    // 16 frames are about 0.267 s, just past the key at 0.25 s where the second sprite takes over.
    Frames(15);
    EXPECT_EQ(anim->spriteRenderer()->sprite(), &open);
    anim->state().ClearTrack(0);
    Frames(1);
    EXPECT_EQ(anim->spriteRenderer()->sprite(), &open) << "no frames keyed: the picture stays";
}

TEST_F(PoseTest, UiFormMovesInCanvasUnitsAndFadesTheImage) {
    GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* hand = world.CreateGameObject("Hand", &canvas->transform());
    auto* rect = hand->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({100, -100});
    auto* image = hand->AddComponent<Image>();
    auto* anim = hand->AddComponent<SkeletonGraphic>();
    anim->animationSet = &pop;
    anim->state().SetAnimation(0, "pop", false);
    Frames(15);
    EXPECT_NEAR(hand->transform().localPosition().y, -100 + 50, 1e-2);  // 0.5 units are 50 canvas units
    EXPECT_NEAR(image->color().a, 0.75f, 1e-4);
    // The UI form has no sprite renderer to offer; the image takes the fade.
    EXPECT_EQ(anim->spriteRenderer(), nullptr);
    // 35 frames in all, so the one-shot is over and the anchored position reads the -100 it was
    // given: the motion leaves nothing behind in the layout.
    Frames(20);
    EXPECT_NEAR(hand->transform().localPosition().y, -100, 1e-2);
    EXPECT_NEAR(rect->anchoredPosition().y, -100, 1e-2);
    EXPECT_NEAR(image->color().a, 1, 1e-6);
}

TEST_F(PoseTest, SimpleAnimatorShowsItsFirstFrameWhenSteppedByZero) {
    GameObject* glow = Picture("HighLight", {});
    // Kept inactive during setup, so the set and the animation's name are in place before
    // activation starts it.
    glow->SetActive(false);
    auto* animator = glow->AddComponent<SimpleAnimator>();
    animator->animationSet = &pop;
    animator->animation = "pulse";
    glow->SetActive(true);
    animator->Update(0);
    EXPECT_NEAR(glow->transform().localScale().x, 1.2f, 1e-5);

    // 1.5 s into a 1 s loop is 0.5 s into the second pass, at the middle key with scale 1.
    Frames(90);  // one loop and a half
    EXPECT_NEAR(glow->transform().localScale().x, 1.0f, 1e-3);

    glow->SetActive(false);
    EXPECT_NEAR(glow->transform().localScale().x, 1, 1e-5);
    // Resuming at the middle key would give 1, so the 1.2 below proves that time went back to 0.
    glow->SetActive(true);  // starts over
    animator->Update(0);
    EXPECT_NEAR(glow->transform().localScale().x, 1.2f, 1e-5);

    // The pose is neither advanced nor undone: after three more frames "pulse" would stand at
    // 1.18, and rest would be 1.
    animator->animation = "missing";  // a log line; the glow rests where it is
    Frames(3);
    EXPECT_NEAR(glow->transform().localScale().x, 1.2f, 1e-5);
}

}  // namespace
}  // namespace engine
