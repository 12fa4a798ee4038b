// Frames drawn for real through SDL's OpenGL renderer on the offscreen driver, read back by pixel.
#include <gtest/gtest.h>

#include "RenderContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using Rgb = std::array<int, 3>;

// The backend and device are built once for the suite and shared, while the content folder, world
// and pixel buffer are new for each test. Content is declared before the world because the
// settings it loads must exist before objects are made, and because members are destroyed in
// reverse: the world goes first, and only then does the content destructor clear Resources and
// delete the folder.
class OffscreenDrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform = new HeadlessBackend(true);
        // The render backend is asked for only after Open has succeeded; a failed ASSERT leaves
        // this function before the device is built.
        std::string error;
        ASSERT_TRUE(platform->Open(error)) << error;
        device = new GraphicsDevice(*platform->renderBackend());
    }
    static void TearDownTestSuite() {
        // The device was built on the platform's render backend, so it has to go first.
        delete device;
        delete platform;
    }

    // A 200 pixel picture becomes a sprite of 100 sprite pixels, which is one world unit. The
    // pixel positions below follow from the camera looking at the origin: world (0, 0) lands on
    // screen (270, 480), and a square placed there covers x 222 to 318 and y 432 to 528.
    void SetUp() override {
        content.WriteSprite("square", 200, 200);  // one world unit, 96 pixels
        camera = world.CreateGameObject("Main Camera")->AddComponent<Camera>();
        camera->SetBackgroundColor({0, 0, 0, 1});
    }
    // The layer has to be one that the project.json of RenderContent lists: Back, Default or
    // Front.
    SpriteRenderer* Square(Vec3 at, Color color, const std::string& layer) {
        auto* r = world.CreateGameObject("square")->AddComponent<SpriteRenderer>();
        r->SetSprite(Resources::Get().Load<Sprite>("square"));
        r->SetColor(color);
        r->SetSortingLayerName(layer);
        r->transform().SetPosition(at);
        return r;
    }
    // Draws the world and reads the pixel at a screen point (origin bottom-left).
    Rgb PixelAt(int x, int y) {
        // Only the first call in a test renders; later calls read the stored frame. Objects,
        // colours and overlays must therefore be set up before the first PixelAt, as later changes
        // would not show.
        if (!drawn) {
            world.System<RenderSystem>().Render(*device);
            EXPECT_TRUE(device->backend().ReadPixels(pixels));
            drawn = true;
        }
        int width = device->backend().width(), height = device->backend().height();
        // The buffer holds four bytes per pixel with the top row first, so y is flipped. On a 540
        // x 960 target, (230, 480) is row 479 and starts at byte (479 * 540 + 230) * 4 = 1035560.
        size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    static HeadlessBackend* platform;
    static GraphicsDevice* device;
    test::RenderContent content;
    World world;
    Camera* camera = nullptr;
    std::vector<uint8_t> pixels;
    bool drawn = false;
};

HeadlessBackend* OffscreenDrawTest::platform = nullptr;
GraphicsDevice* OffscreenDrawTest::device = nullptr;

void ExpectColor(Rgb actual, Rgb expected, const char* what) {
    // The tolerance of 3 absorbs rounding in blending, where half of 255 may come out as 127 or
    // 128.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 3) << what << " channel " << i;
}

TEST_F(OffscreenDrawTest, TheHigherSortingLayerCoversTheOverlap) {
    // The sample points are written for exactly this target size, so another size stops the test
    // here.
    ASSERT_EQ(device->backend().width(), 540);
    ASSERT_EQ(device->backend().height(), 960);
    // Half a unit is 48 pixels, so blue covers x 270 to 366 and red 222 to 318. The samples at
    // 230, 290 and 350 fall on red alone, on both, and on blue alone. Creation order would put red
    // on top at 290, so blue there shows that the layer decides.
    Square({0.5f, 0, 0}, {0, 0, 1, 1}, "Front");  // made first, drawn last
    Square({0, 0, 0}, {1, 0, 0, 1}, "Back");
    ExpectColor(PixelAt(270 - 40, 480), {255, 0, 0}, "red alone");
    ExpectColor(PixelAt(270 + 20, 480), {0, 0, 255}, "the overlap");
    ExpectColor(PixelAt(270 + 80, 480), {0, 0, 255}, "blue alone");
    ExpectColor(PixelAt(10, 10), {0, 0, 0}, "background");
}

TEST_F(OffscreenDrawTest, AlphaBlendsOverWhatIsBelowAndTheBackgroundFills) {
    camera->SetBackgroundColor({0, 1, 0, 1});
    Square({0, 0, 0}, {1, 1, 1, 1}, "Default");
    // Red stays 255 * 0.5 + 255 * 0.5 = 255, while green and blue become 0 * 0.5 + 255 * 0.5,
    // about 128.
    Square({0, 0, 0}, {1, 0, 0, 0.5f}, "Front");
    ExpectColor(PixelAt(270, 480), {255, 128, 128}, "half red over white");
    ExpectColor(PixelAt(5, 955), {0, 255, 0}, "camera background");
}

TEST_F(OffscreenDrawTest, APlainColourRectBlendsItsAlpha) {
    // Untextured triangles, as a popup's dim veil draws: half black over white is grey, not black.
    struct Veil final : Overlay {
        void DrawOverlay(DrawList& list) override { list.AddRect(nullptr, {0, 0}, {540, 960}, {0, 0, 0, 0.5f}); }
    } veil;
    camera->SetBackgroundColor({1, 1, 1, 1});
    world.System<RenderSystem>().AddOverlay(veil);
    ExpectColor(PixelAt(270, 480), {128, 128, 128}, "half black over white");
    // The veil is a local that the render system was handed by reference, and the world outlives
    // it, so it is taken out before the test ends.
    world.System<RenderSystem>().RemoveOverlay(veil);
}

TEST_F(OffscreenDrawTest, ALineAndAClippedOverlayDraw) {
    struct ClippedBar final : Overlay {
        void DrawOverlay(DrawList& list) override {
            // The bar is 540 wide but the clip ends at x = 100, so at height 930 the sample at 50
            // is yellow and the one at 150 keeps the background.
            list.PushClip({{0, 0}, {100, 960}});
            list.AddRect(nullptr, {0, 900}, {540, 960}, {1, 1, 0, 1});
            list.PopClip();
        }
    } bar;
    world.System<RenderSystem>().AddOverlay(bar);
    auto* line = world.CreateGameObject("line")->AddComponent<LineRenderer>();
    line->SetColor({0, 1, 1, 1});
    line->SetWidth(0.2f);
    line->SetPositionCount(2);
    line->SetPosition(0, {-2, -3, 0});
    line->SetPosition(1, {2, -3, 0});
    // World y -3 is screen y 480 - 288 = 192. A width of 0.2 units is 19.2 pixels, so the line
    // covers about 182 to 202, and the second sample at 212 is just outside it.
    ExpectColor(PixelAt(270, 480 - 3 * 96), {0, 255, 255}, "on the line");
    ExpectColor(PixelAt(270, 480 - 3 * 96 + 20), {0, 0, 0}, "beside the line");
    ExpectColor(PixelAt(50, 930), {255, 255, 0}, "inside the clip");
    ExpectColor(PixelAt(150, 930), {0, 0, 0}, "clipped away");
    world.System<RenderSystem>().RemoveOverlay(bar);
}

TEST_F(OffscreenDrawTest, AScreenshotFileHoldsTheFrame) {
    Square({0, 0, 0}, {1, 0.5f, 0, 1}, "Default");
    // Called for its side effect: it renders the frame and fills the pixel buffer that is written
    // to the file next.
    PixelAt(0, 0);
    auto file = content.root() / "shot.png";
    std::string error;
    ASSERT_TRUE(Png::Write(file, 540, 960, pixels, error)) << error;
    auto back = Png::Read(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixels(), pixels);
}

// A window draws a changed frame only where it differs from the one before, over the picture it
// kept: what it then shows must be what drawing all of it shows.
TEST_F(OffscreenDrawTest, AFrameDrawnOnlyWhereItChangedLooksTheSameAsOneDrawnWhole) {
    RenderBackend& backend = device->backend();
    auto& renderSystem = world.System<RenderSystem>();
    camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    // Both squares are translucent and overlap, so an area blended twice or cleared without being
    // redrawn would change the colours. Their positions fall between whole pixels (0.13 * 96 =
    // 12.48), which puts the edges of the redrawn area to the test too.
    SpriteRenderer* back = Square({0.13f, 0.27f, 0}, {1, 0, 0, 0.6f}, "Back");
    SpriteRenderer* front = Square({0.61f, 0.45f, 0}, {0, 0, 1, 0.5f}, "Front");
    Square({-1.7f, 2.2f, 0}, {0, 1, 0, 1}, "Default");
    ASSERT_TRUE(renderSystem.RenderIfChanged(*device, false));
    backend.Present();
    ASSERT_TRUE(backend.KeepsPicture());
    std::vector<uint8_t> before, partial, whole;
    ASSERT_TRUE(backend.ReadPixels(before));

    // One square moves and the other only changes colour, so the redraw has to cover the place
    // that was left, the new place, and a spot where nothing moved.
    front->transform().SetPosition({0.93f, 0.18f, 0});
    back->SetColor({0, 1, 0, 0.7f});
    ASSERT_TRUE(renderSystem.RenderIfChanged(*device, false));
    ASSERT_TRUE(backend.ReadPixels(partial));
    renderSystem.Render(*device);
    ASSERT_TRUE(backend.ReadPixels(whole));
    ASSERT_EQ(partial.size(), whole.size());
    size_t differing = 0;
    // Adds one for each unequal byte, so a failure tells how many of the 2073600 differ.
    for (size_t i = 0; i < whole.size(); ++i) differing += partial[i] != whole[i];
    EXPECT_EQ(differing, 0u);
    // Without this, a second frame that never picked up the changes could pass unnoticed if the
    // whole redraw missed them as well.
    EXPECT_NE(partial, before) << "the change shows";
}

// Destroying a texture it drew, the backend has the driver let go of it at once (see
// SdlRenderBackend::LetGoOfDrawnTextures): nothing of that shows.
TEST_F(OffscreenDrawTest, DestroyingADrawnTextureLeavesThePictureAsItWas) {
    RenderBackend& backend = device->backend();
    const uint8_t orange[] = {255, 128, 0, 255};
    TextureHandle texture = backend.CreateTexture(1, 1, orange);
    ASSERT_TRUE(texture);
    DrawList list;
    // The list supplies only the geometry here; the texture is passed straight to DrawTriangles,
    // which stretches its single pixel over the whole screen.
    list.AddRect(nullptr, {0, 0}, {540, 960}, {});
    backend.Clear({0.2f, 0.3f, 0.4f, 1});
    backend.DrawTriangles(texture, list.vertices(), list.indices(), nullptr);
    std::vector<uint8_t> before, after;
    ASSERT_TRUE(backend.ReadPixels(before));
    backend.DestroyTexture(texture);
    // Nothing is redrawn between the two reads, so the second one sees what the target still holds
    // after the texture is gone.
    ASSERT_TRUE(backend.ReadPixels(after));
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace engine
