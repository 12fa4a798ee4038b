/*
 * Checks the draw list a canvas produces: order, batches, clips, colours and vertex positions.
 * Each test builds a small tree of UI objects, has RenderSystem build a frame and reads the list.
 * The screen is 540 x 960 while the canvas measures 1080 x 1920, so canvas lengths are halved in
 * pixels and the canvas centre lands on pixel (270, 480).
 */
#include <gtest/gtest.h>

#include "UIContent.h"
#include "UIFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

class CanvasDrawing : public UIFixture {
protected:
    CanvasDrawing() { Screen::SetSize(540, 960); }

    // Every call refills the same list, so a reference kept from an earlier call shows the newest
    // frame and its old contents are gone.
    const DrawList& Frame() {
        world.System<RenderSystem>().BuildFrame(list);
        return list;
    }

    UIContent content;
    GameObject* canvas = MakeCanvas();
    DrawList list;
};

TEST_F(CanvasDrawing, DrawsInSiblingOrderOverTheScreenBatchingRepeatedTextures) {
    auto sprite = Sprite::FromTexture("dot", std::make_shared<Texture>(2, 2, std::vector<uint8_t>(16, 255)));
    Image* panel = MakeImage("Panel", canvas, {0, 0}, {400, 400});
    Image* first = MakeImage("First", canvas, {-100, 0}, {100, 100});
    Image* second = MakeImage("Second", canvas, {100, 0}, {100, 100});
    first->SetSprite(sprite.get());
    second->SetSprite(sprite.get());
    panel->SetColor({1, 0, 0, 1});

    const DrawList& frame = Frame();
    ASSERT_EQ(frame.batches().size(), 2u);
    // The panel has no sprite and so no texture, which keeps it in a batch apart from the two
    // images drawn after it.
    EXPECT_EQ(frame.batches()[0].texture, nullptr);
    EXPECT_EQ(frame.batches()[1].texture, sprite->texture.get());
    EXPECT_EQ(frame.batches()[1].vertexCount, 8) << "two images of one texture, one batch";
    // The panel, 400 canvas units wide, covers 200 pixels around the centre of a 540 x 960 screen.
    EXPECT_EQ(frame.vertices()[0].position, (Vec2{170, 380}));
    // Vertex 2 is the corner of the quad diagonally opposite vertex 0.
    EXPECT_EQ(frame.vertices()[2].position, (Vec2{370, 580}));
    EXPECT_EQ(frame.vertices()[0].color, Vertex::PackColor({1, 0, 0, 1}));

    first->transform().SetAsLastSibling();
    ASSERT_EQ(Frame().batches().size(), 2u);
    // Vertices 0 to 3 are the panel's, so 4 is the first of whichever image is drawn next. Second
    // is centred 100 units, or 50 pixels, right of the middle and is 50 pixels wide, which puts
    // its left edge at 295.
    EXPECT_EQ(list.vertices()[4].position.x, 270 + 50 - 25) << "second, then first";
}

TEST_F(CanvasDrawing, GroupsFadeMasksClipAndHiddenThingsDrawNothing) {
    GameObject* popup = MakeRect("Popup", canvas, {.size = {1080, 1920}});
    auto* group = popup->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* veil = MakeImage("Veil", popup, {0, 0}, {1080, 1920});
    veil->SetColor({0, 0, 0, 0.8f});
    GameObject* viewport = MakeRect("Viewport", popup, {.position = {0, -400}, .size = {400, 200}});
    viewport->AddComponent<RectMask2D>();
    MakeImage("Row", viewport, {0, 0}, {1000, 100});
    Image* hidden = MakeImage("Hidden", popup, {0, 0}, {10, 10});
    hidden->gameObject().SetActive(false);
    MakeImage("Clear", popup, {0, 0}, {10, 10})->SetColor({1, 1, 1, 0});

    const DrawList& frame = Frame();
    // One batch is the veil and the other the row, kept apart by the clip; the inactive image and
    // the one with alpha 0 add nothing.
    ASSERT_EQ(frame.batches().size(), 2u);
    // The group's alpha multiplies the colour's own: 0.5 x 0.8 = 0.4.
    EXPECT_EQ(frame.vertices()[0].color, Vertex::PackColor({0, 0, 0, 0.4f}));
    EXPECT_FALSE(frame.batches()[0].clip.has_value());
    ASSERT_TRUE(frame.batches()[1].clip.has_value());
    // The viewport's centre is 400 units, or 200 pixels, below the middle, at (270, 280), and it
    // measures 200 x 100 pixels. The row is wider than that but keeps its four vertices: the clip
    // is passed along and not cut into the mesh.
    EXPECT_EQ(*frame.batches()[1].clip, (ClipRect{{170, 230}, {370, 330}}));
    EXPECT_EQ(frame.batches()[1].vertexCount, 4);
}

TEST_F(CanvasDrawing, TextsDrawFromTheirFontAtlas) {
    content.CopyFont("Quicksand-Bold.ttf");
    GameObject* label = MakeRect("Label", canvas, {.size = {800, 200}});
    auto* text = label->AddComponent<Text>();
    text->SetText("Open wide");
    text->SetFontSize(80);
    text->SetAlignment(TextAnchor::MiddleCenter);
    const DrawList& frame = Frame();
    ASSERT_EQ(frame.batches().size(), 1u);
    EXPECT_EQ(frame.batches()[0].texture, &text->ResolvedFont()->Atlas(40).texture()) << "baked at 80 x the 0.5 scale";
    // Eight letters with four vertices each; the space makes no quad.
    EXPECT_EQ(frame.batches()[0].vertexCount, 8 * 4);
    for (const Vertex& v : frame.vertices()) {
        // The label's 800 x 200 units are 400 x 100 pixels around the centre, and each vertex has
        // to stay inside them.
        EXPECT_GT(v.position.x, 270 - 200);
        EXPECT_LT(v.position.x, 270 + 200);
        EXPECT_GT(v.position.y, 480 - 50);
        EXPECT_LT(v.position.y, 480 + 50);
    }
}

}  // namespace
}  // namespace engine::test
