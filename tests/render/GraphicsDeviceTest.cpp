// Backend copies of textures: made on first draw, once; dropped after the texture is gone.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

// Counts what the device asks of it.
class CountingBackend final : public RenderBackend {
public:
    int width() const override { return 540; }
    int height() const override { return 960; }
    TextureHandle CreateTexture(int, int, const uint8_t*) override {
        live.insert(++made);
        return static_cast<TextureHandle>(made);
    }
    void DestroyTexture(TextureHandle texture) override { live.erase(static_cast<int>(texture)); }
    void Clear(Color) override {}
    void DrawTriangles(TextureHandle, std::span<const Vertex>, std::span<const int> indices, const ClipRect*) override {
        ++calls;
        triangles += static_cast<int>(indices.size()) / 3;
    }
    bool ReadPixels(std::vector<uint8_t>&) override { return false; }
    void Present() override {}

    int made = 0, calls = 0, triangles = 0;
    std::set<int> live;
};

std::unique_ptr<Texture> Pixel() { return std::make_unique<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}); }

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

}  // namespace
}  // namespace engine
