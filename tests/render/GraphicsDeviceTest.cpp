// What reaches the backend: texture copies made on first draw, once, and dropped after the texture
// is gone or left undrawn for a while; pictures decoded from their files only then; one call per
// batch; no frame at all while the picture stays the same.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Counts what the device asks of it.
class CountingBackend final : public RenderBackend {
public:
    int width() const override { return playHeight * 9 / 16; }
    int height() const override { return playHeight; }
    TextureHandle CreateTexture(int w, int h, const uint8_t* rgba) override {
        live.insert(++made);
        lastSize = {w, h};
        lastPixels.assign(rgba, rgba + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        return static_cast<TextureHandle>(made);
    }
    void DestroyTexture(TextureHandle texture) override { live.erase(static_cast<int>(texture)); }
    bool KeepsPicture() const override { return keeps; }
    void Clear(Color) override { ++clears; }
    void ClearAround(Color) override { ++clearsAround; }
    void ClearArea(Color, const ClipRect& area) override { clearedAreas.push_back(area); }
    void DrawTriangles(TextureHandle, std::span<const Vertex>, std::span<const int> indices, const ClipRect* clip) override {
        ++calls;
        triangles += static_cast<int>(indices.size()) / 3;
        clips.push_back(clip ? std::optional<ClipRect>(*clip) : std::nullopt);
    }
    bool ReadPixels(std::vector<uint8_t>&) override { return false; }
    void Present() override {}

    int playHeight = 960;
    bool keeps = false;
    std::vector<ClipRect> clearedAreas;
    std::vector<std::optional<ClipRect>> clips;
    int made = 0, calls = 0, triangles = 0, clears = 0, clearsAround = 0;
    std::set<int> live;
    std::array<int, 2> lastSize{};
    std::vector<uint8_t> lastPixels;
};

std::unique_ptr<Texture> Pixel() { return std::make_unique<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}); }

// Big enough that leaving it out of a frame tells a screen change.
std::unique_ptr<Texture> BigPicture() {
    return std::make_unique<Texture>(512, 256, std::vector<uint8_t>(GraphicsDevice::kBigCopyBytes, 255));
}

// Writes a one-pixel picture file; the tests change it under a texture to see which decode a copy shows.
void WritePixelFile(const std::filesystem::path& file, uint8_t red, uint8_t alpha = 255) {
    std::string error;
    ASSERT_TRUE(Png::Write(file, 1, 1, {red, 0, 0, alpha}, error)) << error;
}

void DrawQuads(GraphicsDevice& device, std::initializer_list<const Texture*> textures) {
    DrawList list;
    for (const Texture* t : textures) list.AddRect(t, {0, 0}, {10, 10}, {});
    device.Draw(list);
}

TEST(GraphicsDeviceTest, ATextureIsCopiedOnceAndEachBatchIsOneCall) {
    CountingBackend backend;
    GraphicsDevice device(backend);
    auto a = Pixel(), b = Pixel();
    DrawQuads(device, {a.get(), a.get(), b.get(), nullptr});
    DrawQuads(device, {a.get(), b.get()});
    EXPECT_EQ(backend.made, 2);
    EXPECT_EQ(backend.calls, 5);
    EXPECT_EQ(backend.triangles, 12);
}

// The clear is a full screen of pixels too: a backdrop that hides it leaves only what is around it.
TEST(GraphicsDeviceTest, APlayAreaCoveredByAnOpaquePictureIsNotCleared) {
    CountingBackend backend;
    GraphicsDevice device(backend);
    auto solid = Pixel();
    DrawList list;
    list.AddRect(solid.get(), {0, 0}, {540, 959}, {});
    device.Clear(list, {});
    EXPECT_EQ(backend.clears, 1);
    list.AddRect(solid.get(), {0, 0}, {540, 960}, {});
    device.Clear(list, {});
    EXPECT_EQ(backend.clears, 1);
    EXPECT_EQ(backend.clearsAround, 1);
}

TEST(GraphicsDeviceTest, NothingUnderAnOpaqueFullScreenPictureIsDrawn) {
    CountingBackend backend;
    GraphicsDevice device(backend);
    auto a = Pixel(), b = Pixel();
    DrawList list;
    list.AddRect(a.get(), {0, 0}, {10, 10}, {});
    list.AddRect(b.get(), {0, 0}, {10, 10}, {});
    list.AddRect(b.get(), {0, 0}, {540, 960}, {});  // the home screen's backdrop
    list.AddRect(b.get(), {0, 0}, {10, 10}, {});
    device.Draw(list);
    EXPECT_EQ(backend.calls, 1);
    EXPECT_EQ(backend.triangles, 4);
    EXPECT_EQ(backend.made, 1) << "a hidden texture is not even copied";
}

TEST(GraphicsDeviceTest, CopiesAreHalvedForASmallPlayAreaAndMadeAgainWhenItGrows) {
    CountingBackend backend;
    GraphicsDevice device(backend);
    // Opaque red beside clear black: the halved pixel is half-transparent red, not a darker red.
    Texture edge(2, 1, {255, 0, 0, 255, 0, 0, 0, 0});
    const struct {
        int playHeight;
        std::array<int, 2> size;
    } cases[] = {{960, {1, 1}}, {1920, {2, 1}}, {480, {1, 1}}};
    for (const auto& c : cases) {
        backend.playHeight = c.playHeight;
        DrawQuads(device, {&edge});
        EXPECT_EQ(backend.lastSize, c.size) << c.playHeight;
        EXPECT_EQ(backend.live.size(), 1u) << "the old copy goes";
    }
    EXPECT_EQ(backend.lastPixels, (std::vector<uint8_t>{255, 0, 0, 128}));
    EXPECT_EQ(GraphicsDevice::DetailLevel(960), 1);
    EXPECT_EQ(GraphicsDevice::DetailLevel(1080), 0);
    EXPECT_EQ(GraphicsDevice::DetailLevel(480), 2);
    // Pictures baked finer are halved sooner.
    EXPECT_EQ(GraphicsDevice::DetailLevel(1501, 1.5f), 0);
    EXPECT_EQ(GraphicsDevice::DetailLevel(1500, 1.5f), 1);
    EXPECT_EQ(GraphicsDevice::DetailLevel(750, 1.5f), 2);
}

TEST(GraphicsDeviceTest, AFilePictureIsDecodedWhenFirstDrawnAndAgainOnlyWhenANewCopyIsNeeded) {
    // The file changes under the texture, so each copy shows which decode it came from.
    auto file = std::filesystem::path(testing::TempDir()) / "lazy_picture.png";
    auto writePixel = [&](uint8_t red) { WritePixelFile(file, red); };
    writePixel(10);
    std::string error;
    std::shared_ptr<Texture> picture = Png::Open(file, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), 1);

    CountingBackend backend;
    backend.playHeight = 1920;
    GraphicsDevice device(backend);
    writePixel(20);
    DrawQuads(device, {picture.get()});
    EXPECT_EQ(backend.lastPixels[0], 20) << "decoded at its first draw, not when opened";
    writePixel(30);
    DrawQuads(device, {picture.get()});
    EXPECT_EQ(backend.made, 1);
    backend.playHeight = 960;  // a resized window needs new copies
    DrawQuads(device, {picture.get()});
    EXPECT_EQ(backend.lastPixels[0], 30) << "the first decode was freed and the file read again";

    std::filesystem::remove(file);
    backend.playHeight = 480;
    DrawQuads(device, {picture.get()});
    EXPECT_EQ(backend.made, 2) << "a picture that cannot be decoded any more draws as nothing";
}

// A picture stored without alpha is decoded to its three channels and halved from them.
TEST(GraphicsDeviceTest, AnOpaqueFilePictureIsHalvedFromItsColoursAlone) {
    auto file = std::filesystem::path(testing::TempDir()) / "opaque_picture.png";
    std::string error;
    ASSERT_TRUE(Png::Write(file, 2, 2, {0, 0, 0, 255, 40, 80, 120, 255, 200, 0, 0, 255, 0, 100, 0, 255}, error)) << error;
    std::shared_ptr<Texture> picture = Png::Open(file, error);
    ASSERT_TRUE(picture) << error;
    CountingBackend backend;
    GraphicsDevice device(backend);
    DrawQuads(device, {picture.get()});
    EXPECT_EQ(backend.lastSize, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(backend.lastPixels, (std::vector<uint8_t>{60, 45, 30, 255}));
    std::filesystem::remove(file);
}

// Whether the topmost full-screen picture hides the rest is asked before anything is drawn: a
// picture that had to be decoded to answer does not keep that decode while others are decoded.
TEST(GraphicsDeviceTest, FindingOutWhetherAPictureIsOpaqueKeepsNoDecode) {
    auto file = std::filesystem::path(testing::TempDir()) / "veil_picture.png";
    auto write = [&](uint8_t red) { WritePixelFile(file, red, 128); };
    write(10);
    std::string error;
    std::shared_ptr<Texture> veil = Png::Open(file, error);
    ASSERT_TRUE(veil) << error;
    CountingBackend backend;
    GraphicsDevice device(backend);
    DrawList list;
    list.AddRect(veil.get(), {0, 0}, {540, 960}, {});
    device.Clear(list, {});
    EXPECT_EQ(backend.clears, 1) << "a see-through veil hides nothing";
    write(20);
    device.Draw(list);
    EXPECT_EQ(backend.lastPixels, (std::vector<uint8_t>{20, 0, 0, 128})) << "decoded again when drawn";
    std::filesystem::remove(file);
}

// A glyph atlas makes its pixels from its coverage: they are made for each copy and not kept.
TEST(GraphicsDeviceTest, PixelsMadeByAFunctionAreMadeForEachCopyAndNotKept) {
    int made = 0;
    Texture atlas(2, 2, [&made] {
        ++made;
        return std::vector<uint8_t>(16, 255);
    });
    CountingBackend backend;
    backend.playHeight = 1920;
    GraphicsDevice device(backend);
    DrawQuads(device, {&atlas});
    DrawQuads(device, {&atlas});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(backend.lastPixels.size(), 16u);
    backend.playHeight = 960;  // a resized window needs a new copy
    DrawQuads(device, {&atlas});
    EXPECT_EQ(made, 2) << "made again, not kept since the first copy";
    EXPECT_EQ(backend.lastPixels, (std::vector<uint8_t>{255, 255, 255, 255}));
}

TEST(GraphicsDeviceTest, APictureHiddenUnderAnOpaqueFullScreenOneIsNotDecoded) {
    // As above, the file changes under the texture: a copy from an early decode would show it.
    auto dir = std::filesystem::path(testing::TempDir());
    auto write = [&](const char* name, uint8_t red) { WritePixelFile(dir / name, red); };
    write("hidden_picture.png", 10);
    write("backdrop_picture.png", 99);
    std::string error;
    std::shared_ptr<Texture> hidden = Png::Open(dir / "hidden_picture.png", error);
    std::shared_ptr<Texture> backdrop = Png::Open(dir / "backdrop_picture.png", error);
    ASSERT_TRUE(hidden && backdrop) << error;

    CountingBackend backend;
    GraphicsDevice device(backend);
    DrawList list;
    list.AddRect(hidden.get(), {0, 0}, {540, 960}, {});  // covers the screen too, but lies underneath
    list.AddRect(backdrop.get(), {0, 0}, {540, 960}, {});
    device.Draw(list);
    EXPECT_EQ(backend.made, 1);
    write("hidden_picture.png", 20);
    DrawQuads(device, {hidden.get()});
    EXPECT_EQ(backend.lastPixels[0], 20) << "decoded when it was first drawn, not while it was hidden";
    std::filesystem::remove(dir / "hidden_picture.png");
    std::filesystem::remove(dir / "backdrop_picture.png");
}

TEST(GraphicsDeviceTest, CopiesOfDestroyedTexturesAreDroppedAndAllGoWithTheDevice) {
    CountingBackend backend;
    {
        GraphicsDevice device(backend);
        auto atlas = Pixel();
        DrawQuads(device, {atlas.get()});
        atlas = Pixel();  // a grown glyph atlas replaces its texture
        DrawQuads(device, {atlas.get()});
        EXPECT_EQ(backend.live, (std::set<int>{2}));
    }
    EXPECT_TRUE(backend.live.empty());
}

// A finished screen's pictures leave the driver's memory once the next screen brings its own.
TEST(GraphicsDeviceTest, CopiesLeftUndrawnForAWhileGoWhenANewOneIsMade) {
    CountingBackend backend;
    GraphicsDevice device(backend);
    auto finished = Pixel(), shown = Pixel(), next = Pixel();
    DrawQuads(device, {finished.get(), shown.get()});
    for (uint64_t i = 1; i < GraphicsDevice::kIdleDraws; ++i) DrawQuads(device, {shown.get()});
    DrawQuads(device, {shown.get(), next.get()});
    EXPECT_EQ(backend.live, (std::set<int>{1, 2, 3})) << "left out of kIdleDraws draws: kept";
    DrawQuads(device, {shown.get()});
    auto another = Pixel();
    DrawQuads(device, {shown.get(), another.get()});
    EXPECT_EQ(backend.live, (std::set<int>{2, 3, 4}));
    DrawQuads(device, {finished.get()});
    EXPECT_EQ(backend.made, 5) << "drawn again, copied again";
}

// Going from one screen to the next, the old screen's copies go before the new screen is drawn on,
// even while the old screen still lies under the new backdrop for a frame.
TEST(GraphicsDeviceTest, AScreenChangeDropsTheCopiesOfTheScreenLeft) {
    CountingBackend backend;
    backend.playHeight = 1920;  // copies at full size
    GraphicsDevice device(backend);
    auto oldBackdrop = BigPicture(), newBackdrop = BigPicture(), oldSmall = Pixel(), shown = Pixel(), next = Pixel();
    for (uint64_t i = 0; i <= GraphicsDevice::kIdleDraws; ++i) DrawQuads(device, {oldBackdrop.get(), oldSmall.get(), shown.get()});
    DrawList list;
    list.AddRect(oldBackdrop.get(), {0, 0}, {1080, 1920}, {});
    list.AddRect(oldSmall.get(), {0, 0}, {10, 10}, {});
    list.AddRect(newBackdrop.get(), {0, 0}, {1080, 1920}, {});
    list.AddRect(shown.get(), {0, 0}, {10, 10}, {});
    list.AddRect(next.get(), {0, 0}, {10, 10}, {});
    device.Draw(list);
    EXPECT_EQ(backend.live, (std::set<int>{3, 4, 5}));
}

// A new backdrop leaves the screen behind it whole, also when its big copies were made only lately
// (the screen was shown again just before, after something covering it dropped its copies).
TEST(GraphicsDeviceTest, ANewBackdropDropsTheCopiesOfAScreenCopiedOnlyLately) {
    CountingBackend backend;
    backend.playHeight = 1920;
    GraphicsDevice device(backend);
    auto oldBackdrop = BigPicture(), oldFace = BigPicture(), oldSmall = Pixel(), newBackdrop = BigPicture(), shown = Pixel();
    DrawList oldScreen;
    oldScreen.AddRect(oldBackdrop.get(), {0, 0}, {1080, 1920}, {});
    oldScreen.AddRect(oldFace.get(), {100, 100}, {600, 600}, {});
    oldScreen.AddRect(oldSmall.get(), {0, 0}, {10, 10}, {});
    for (int i = 0; i < 30; ++i) device.Draw(oldScreen);
    DrawList newScreen;
    newScreen.AddRect(newBackdrop.get(), {0, 0}, {1080, 1920}, {});
    newScreen.AddRect(shown.get(), {0, 0}, {10, 10}, {});
    device.Draw(newScreen);
    EXPECT_EQ(backend.live, (std::set<int>{4, 5}));
}

// Backdrops that take turns (a blinking or animated one, or none for a frame) are one screen once they
// have come back: each is copied again then, not at every turn, also while every frame copies some
// other picture. (Shown first, each looked like a new screen.)
TEST(GraphicsDeviceTest, BackdropsTakingTurnsAreNotCopiedAtEveryTurn) {
    CountingBackend backend;
    backend.playHeight = 1920;
    GraphicsDevice device(backend);
    auto open = BigPicture(), closed = BigPicture();
    const Texture* backdrops[] = {open.get(), closed.get(), nullptr};  // null: no backdrop
    std::vector<std::unique_ptr<Texture>> sparks;
    const int turns = 12;
    for (int turn = 0; turn < turns; ++turn) {
        DrawList list;
        if (const Texture* backdrop = backdrops[turn % 3]) list.AddRect(backdrop, {0, 0}, {1080, 1920}, {});
        sparks.push_back(Pixel());
        list.AddRect(sparks.back().get(), {0, 0}, {10, 10}, {});
        device.Draw(list);
    }
    EXPECT_EQ(backend.made, 2 * 2 + turns);
}

// Two big pictures that take turns are each copied once, not at every turn.
TEST(GraphicsDeviceTest, BigPicturesTakingTurnsAreNotCopiedAtEveryTurn) {
    CountingBackend backend;
    backend.playHeight = 1920;
    GraphicsDevice device(backend);
    auto backdrop = BigPicture(), open = BigPicture(), closed = BigPicture();
    for (uint64_t i = 0; i <= GraphicsDevice::kIdleDraws; ++i) DrawQuads(device, {backdrop.get()});
    for (int turn = 0; turn < 6; ++turn) DrawQuads(device, {backdrop.get(), turn % 2 ? closed.get() : open.get()});
    EXPECT_EQ(backend.made, 3);
}

// Drawing only part of the screen again, what an opaque picture hides there still shows elsewhere.
TEST(GraphicsDeviceTest, APartialRedrawKeepsTheCopiesTheRestOfTheScreenShows) {
    CountingBackend backend;
    backend.playHeight = 1920;
    GraphicsDevice device(backend);
    auto backdrop = BigPicture(), tile = Pixel(), badge = Pixel();
    DrawList list;
    list.AddRect(backdrop.get(), {0, 0}, {1080, 1920}, {});
    list.AddRect(tile.get(), {100, 100}, {200, 200}, {});
    for (uint64_t i = 0; i <= GraphicsDevice::kIdleDraws; ++i) device.Draw(list);
    list.AddRect(badge.get(), {120, 120}, {140, 140}, {});
    const ClipRect area{{100, 100}, {200, 200}};
    device.Draw(list, &area);
    EXPECT_EQ(backend.live, (std::set<int>{1, 2, 3}));
}

TEST(GraphicsDeviceTest, AnUnchangedPictureIsNotDrawnAgain) {
    CountingBackend backend;
    GraphicsDevice device(backend);
    World world;
    auto& renderSystem = world.System<RenderSystem>();
    Camera* camera = world.CreateGameObject("Main Camera")->AddComponent<Camera>();
    auto* renderer = world.CreateGameObject("tooth")->AddComponent<SpriteRenderer>();
    std::shared_ptr<Texture> pixels = Pixel();
    auto sprite = Sprite::FromTexture("tooth", pixels);
    renderer->SetSprite(sprite.get());

    const struct {
        const char* change;
        std::function<void()> make;
        bool force;
        bool drawn;
    } steps[] = {
        {"the first frame", [] {}, false, true},
        {"nothing", [] {}, false, false},
        {"a move", [&] { renderer->transform().SetPosition({1, 0, 0}); }, false, true},
        {"a tint", [&] { renderer->SetColor({1, 0, 0, 1}); }, false, true},
        {"the background", [&] { camera->SetBackgroundColor({1, 1, 1, 1}); }, false, true},
        {"new pixels at the same place", [&] { sprite->texture = Pixel(); }, false, true},
        {"nothing, forced (the window was uncovered)", [] {}, true, true},
        {"nothing again", [] {}, false, false},
    };
    for (const auto& step : steps) {
        step.make();
        int clears = backend.clears;
        EXPECT_EQ(renderSystem.RenderIfChanged(device, step.force), step.drawn) << step.change;
        EXPECT_EQ(backend.clears - clears, step.drawn ? 1 : 0) << step.change;
    }
}

TEST(GraphicsDeviceTest, AnAreaIsClearedAndDrawnWithOnlyTheBatchesThatReachIntoItClippedToIt) {
    CountingBackend backend;
    GraphicsDevice device(backend);
    auto a = Pixel(), b = Pixel();
    DrawList list;
    list.AddRect(a.get(), {0, 0}, {10, 10}, {});
    list.AddRect(b.get(), {100, 100}, {110, 110}, {});
    list.PushClip({{105, 0}, {540, 960}});
    list.AddRect(nullptr, {100, 100}, {130, 130}, {1, 0, 0, 0.5f});
    list.PopClip();
    const ClipRect area{{95, 95}, {115, 115}};
    device.Clear(list, {}, &area);
    device.Draw(list, &area);
    EXPECT_EQ(backend.clears, 0);
    EXPECT_EQ(backend.clearedAreas, std::vector<ClipRect>{area});
    EXPECT_EQ(backend.clips, (std::vector<std::optional<ClipRect>>{area, ClipRect{{105, 95}, {115, 115}}}));
    EXPECT_EQ(backend.made, 1) << "the picture away from the area is not even copied";

    list.AddRect(a.get(), {90, 90}, {120, 120}, {});  // an opaque picture over the whole area
    backend.clips.clear();
    device.Clear(list, {}, &area);
    device.Draw(list, &area);
    EXPECT_EQ(backend.clearedAreas.size(), 1u);
    EXPECT_EQ(backend.clips.size(), 1u);
}

TEST(GraphicsDeviceTest, AKeptPictureIsDrawnAgainOnlyWhereTheFrameChanged) {
    CountingBackend backend;
    backend.keeps = true;
    GraphicsDevice device(backend);
    World world;
    auto& renderSystem = world.System<RenderSystem>();
    Camera* camera = world.CreateGameObject("Main Camera")->AddComponent<Camera>();
    std::shared_ptr<Texture> pixels = Pixel(), others = Pixel();
    auto sprite = Sprite::FromTexture("tooth", pixels), other = Sprite::FromTexture("gum", others);
    auto* tooth = world.CreateGameObject("tooth")->AddComponent<SpriteRenderer>();
    tooth->SetSprite(sprite.get());
    auto* gum = world.CreateGameObject("gum")->AddComponent<SpriteRenderer>();
    gum->SetSprite(other.get());
    gum->transform().SetPosition({2, 3, 0});

    const struct {
        const char* change;
        std::function<void()> make;
        bool force;
        int clears, areas, calls;
    } steps[] = {
        {"the first frame", [] {}, false, 1, 0, 2},
        {"a move", [&] { tooth->transform().SetPosition({0.01f, 0, 0}); }, false, 0, 1, 1},
        {"nothing", [] {}, false, 0, 0, 0},
        {"the background", [&] { camera->SetBackgroundColor({1, 1, 1, 1}); }, false, 1, 0, 2},
        {"nothing, forced (the window was uncovered): presented as kept", [] {}, true, 0, 0, 0},
    };
    for (const auto& step : steps) {
        step.make();
        int clears = backend.clears, calls = backend.calls;
        size_t areas = backend.clearedAreas.size();
        EXPECT_EQ(renderSystem.RenderIfChanged(device, step.force), step.force || step.calls > 0) << step.change;
        EXPECT_EQ(backend.clears - clears, step.clears) << step.change;
        EXPECT_EQ(backend.clearedAreas.size() - areas, static_cast<size_t>(step.areas)) << step.change;
        EXPECT_EQ(backend.calls - calls, step.calls) << step.change;
    }
}

}  // namespace
}  // namespace engine
