// PNG files: a picture whose file stores no alpha is known to be opaque before it is decoded, and
// the header never claims that of a picture with see-through pixels; pictures halved row by row as
// they are unpacked come out as the whole picture halved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stb/stb_image_write.h>

#include "engine/render/BoxFilter.h"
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

// Every row filter a PNG writer may choose, on pictures with and without alpha and an odd last row
// and column; other kinds of file (here a transparent colour) are decoded whole, then halved.
TEST(PngTest, APictureHalvedAsItIsUnpackedIsTheWholePictureHalved) {
    const auto file = std::filesystem::path(testing::TempDir()) / "halved_picture.png";
    // Noise, so that every filter meets every case; big enough that a slip of one in the unpacked
    // bytes shows through the averaging.
    const int width = 33, height = 17;
    for (uint8_t alphaFloor : {uint8_t{255}, uint8_t{0}}) {
        std::vector<uint8_t> rgba;
        uint32_t noise = 12345;
        for (int i = 0; i < width * height * 4; ++i) rgba.push_back(static_cast<uint8_t>((noise = noise * 1664525u + 1013904223u) >> 24));
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = std::max(rgba[i], alphaFloor);
        for (int filter = 0; filter <= 4; ++filter) {
            stbi_write_force_png_filter = filter;
            std::string error;
            ASSERT_TRUE(Png::Write(file, width, height, rgba, error)) << error;
            int w = 0, h = 0, expectedWidth = width, expectedHeight = height;
            const std::vector<uint8_t> halved = Png::ReadHalved(file, w, h, error);
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(width, height));
            EXPECT_EQ(halved, BoxFilter::Halve(expectedWidth, expectedHeight, rgba.data(), 4))
                << "filter " << filter << (alphaFloor == 255 ? ", opaque" : ", see-through");
        }
    }
    stbi_write_force_png_filter = -1;

    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(kRgbWithTransparentRed.data()), static_cast<std::streamsize>(kRgbWithTransparentRed.size()));
    std::string error;
    int w = 0, h = 0, expectedWidth = 2, expectedHeight = 1;
    const std::vector<uint8_t> halved = Png::ReadHalved(file, w, h, error);
    const std::vector<uint8_t> whole = {255, 0, 0, 0, 0, 0, 255, 255};
    EXPECT_EQ(halved, BoxFilter::Halve(expectedWidth, expectedHeight, whole.data(), 4));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
