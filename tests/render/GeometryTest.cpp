// Where things land on the screen: the camera's conversions, sprites by pivot, flip and transform,
// lines by width.
#include <gtest/gtest.h>

#include "RenderContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Compares within a thousandth of a pixel or unit, enough to absorb float rounding; the text names
// the failing case.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class GeometryTest : public ::testing::Test {
protected:
    // With the default view of 10 units in height this gives 960 / 10 = 96 pixels per unit, the
    // factor behind the expected positions below.
    void SetUp() override { Screen::SetSize(540, 960); }
    // Builds a new frame from the world at each call, so changes made just before are in it. The
    // vertices come in submission order, and with a single renderer in the world the first ones
    // are its own.
    std::vector<Vec2> Positions() {
        DrawList list;
        world.System<RenderSystem>().BuildFrame(list);
        std::vector<Vec2> out;
        for (const Vertex& v : list.vertices()) out.push_back(v.position);
        return out;
    }

    // Declared before the world and therefore destroyed after it, as members go in reverse order.
    test::RenderContent content;
    World world;
};

TEST_F(GeometryTest, TheCameraMapsItsViewOntoThePlayArea) {
    Camera* camera = world.CreateGameObject("Main Camera")->AddComponent<Camera>();
    const struct {
        Vec3 cameraAt;
        // Half the height of the view in units: at 2.5, the top of the screen lies 2.5 above the
        // camera.
        float size;
        Vec2 screen;
        Vec2 world;
    } cases[] = {
        {{0, 0, -10}, 5, {270, 480}, {0, 0}},          // centre
        {{0, 0, -10}, 5, {0, 960}, {-2.8125f, 5}},     // top-left: 5.625 x 10 units at 9:16
        {{0, 0, -10}, 5, {540, 0}, {2.8125f, -5}},     // bottom-right
        {{1, -2, -10}, 5, {270, 480}, {1, -2}},        // the view follows the camera
        {{0, 0, -10}, 2.5f, {270, 960}, {0, 2.5f}},    // a smaller size zooms in
    };
    for (const auto& c : cases) {
        camera->transform().SetPosition(c.cameraAt);
        camera->SetOrthographicSize(c.size);
        ASSERT_EQ(Camera::main(), camera);
        ExpectNear(camera->ScreenToWorldPoint(c.screen).xy(), c.world, "to world");
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, "to screen");
    }
}

TEST_F(GeometryTest, WithoutACameraTheDefaultViewIsCentredAtTheOrigin) {
    // No camera exists here, so the view falls back to a half height of 5: 270 / 96 = 2.8125 to
    // the right and 480 / 96 = 5 up.
    ExpectNear(OrthoView::Current().ScreenToWorld({540, 960}), {2.8125f, 5}, "top-right");
    EXPECT_FLOAT_EQ(OrthoView::Current().pixelsPerUnit(), 96);
}

TEST_F(GeometryTest, ASpriteIsPlacedByItsPivotFlipAndTransform) {
    // 1 x 0.5 world units (200 x 100 texture pixels), pivot at the left end of the bottom edge.
    auto sprite = Sprite::FromTexture("bar", std::make_shared<Texture>(200, 100, std::vector<uint8_t>(80000, 255)),
                                      {0, 0});
    GameObject* go = world.CreateGameObject("bar");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite.get());
    // 96 pixels per unit: the sprite covers 96 x 48 pixels from the screen centre.
    const struct {
        const char* name;
        bool flipX;
        float degrees;
        Vec3 scale;
        // Corners keep the names they have on the plain sprite. Flipped, the right end lies at 270
        // - 96 = 174; turned anticlockwise, it points up to 480 + 96 = 576 and the top left corner
        // swings to 270 - 48 = 222.
        Vec2 bottomRight;
        Vec2 topLeft;
    } cases[] = {
        {"plain", false, 0, {1, 1, 1}, {366, 480}, {270, 528}},
        {"flipped about the pivot", true, 0, {1, 1, 1}, {174, 480}, {270, 528}},
        {"turned a quarter", false, 90, {1, 1, 1}, {270, 576}, {222, 480}},
        {"scaled", false, 0, {2, 1, 1}, {462, 480}, {270, 528}},
    };
    for (const auto& c : cases) {
        // Every row sets flip, angle and scale, so nothing carries over from the row before.
        r->SetFlipX(c.flipX);
        go->transform().SetLocalEulerAngles({0, 0, c.degrees});
        go->transform().SetLocalScale(c.scale);
        auto p = Positions();
        ASSERT_EQ(p.size(), 4u) << c.name;
        ExpectNear(p[0], {270, 480}, c.name);  // the pivot
        ExpectNear(p[1], c.bottomRight, c.name);
        ExpectNear(p[3], c.topLeft, c.name);
    }
}

TEST_F(GeometryTest, ALineIsAStripOfItsWidthThroughItsPoints) {
    auto* line = world.CreateGameObject("wire")->AddComponent<LineRenderer>();
    line->SetWidth(0.5f);  // 48 pixels
    line->SetPositionCount(3);
    line->SetPosition(0, {-1, 0, 0});
    line->SetPosition(1, {0, 0, 0});
    line->SetPosition(2, {0, 1, 0});
    auto p = Positions();
    // Each point gives two vertices, first the left side and then the right as seen along the
    // line, each 24 pixels from the middle.
    ASSERT_EQ(p.size(), 6u);
    ExpectNear(p[0], {270 - 96, 480 + 24}, "start, left side");
    ExpectNear(p[1], {270 - 96, 480 - 24}, "start, right side");
    // The line turns left here, from rightwards to upwards, so its left side is the inner one.
    // Both segments share this pair of vertices, which closes the corner without a gap.
    ExpectNear(p[2], {270 - 24, 480 + 24}, "the mitred corner, inside");
    ExpectNear(p[3], {270 + 24, 480 - 24}, "the mitred corner, outside");
    ExpectNear(p[4], {270 - 24, 480 + 96}, "end");

    line->gameObject().transform().SetPosition({5, 5, 0});
    EXPECT_EQ(Positions().front().x, p.front().x) << "world points ignore the object";
    line->SetUseWorldSpace(false);
    // The start moves by 5 x 96 = 480 pixels to x 654, past the right edge at 540, and its
    // vertices are still in the list.
    EXPECT_NEAR(Positions().front().x, p.front().x + 5 * 96, 1e-3f) << "local points follow it";
}

}  // namespace
}  // namespace engine
