// PNG headers: a picture whose file stores no alpha is known to be opaque before it is decoded, and
// the header never claims that of a picture with see-through pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Png.h"

namespace engine {
namespace {

// 2 x 1 RGB, red then blue, with a tRNS chunk that makes pure red transparent.
const std::vector<uint8_t> kRgbWithTransparentRed = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00,
    0x06, 0x74, 0x52, 0x4e, 0x53, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xa4, 0xc2, 0xc0, 0x1d, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0x00, 0x04, 0xff, 0x01, 0x07, 0x00, 0x01, 0xff,
    0xe2, 0x23, 0x9e, 0x59, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(PngTest, OpacityFromTheHeaderAgreesWithThePixels) {
    const auto file = std::filesystem::path(testing::TempDir()) / "opacity_picture.png";
    const struct {
        const char* picture;
        std::vector<uint8_t> rgba;   // written with Png::Write; empty: kRgbWithTransparentRed as it is
        bool opaque;
        bool knownFromHeader;
    } cases[] = {
        {"every pixel opaque", {10, 20, 30, 255, 40, 50, 60, 255}, true, true},
        {"one pixel half see-through", {10, 20, 30, 255, 40, 50, 60, 128}, false, false},
        {"no alpha channel but a transparent colour", {}, false, false},
    };
    for (const auto& c : cases) {
        std::string error;
        if (c.rgba.empty()) {
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(kRgbWithTransparentRed.data()), static_cast<std::streamsize>(kRgbWithTransparentRed.size()));
        } else {
            ASSERT_TRUE(Png::Write(file, 2, 1, c.rgba, error)) << error;
        }
        std::shared_ptr<Texture> decoded = Png::Read(file, error), opened = Png::Open(file, error), unread = Png::Open(file, error);
        ASSERT_TRUE(decoded && opened && unread) << error;
        EXPECT_EQ(decoded->opaque(), c.opaque) << c.picture;
        EXPECT_EQ(opened->opaque(), c.opaque) << c.picture;
        // Without the file only the header's answer is left: a picture that must be decoded to tell
        // draws as nothing, so it hides nothing.
        std::filesystem::remove(file);
        EXPECT_EQ(unread->opaque(), c.knownFromHeader) << c.picture;
    }
}

}  // namespace
}  // namespace engine
