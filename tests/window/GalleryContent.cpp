/*
 * Builds a throwaway content folder for one test and translates between world points, pixels and
 * colours. The constructor clears the folder before it copies the scene files and fonts, then adds
 * two generated PNGs; the destructor deletes it all, including whatever a test wrote there. The
 * folder's name depends on the process id alone, so a process may hold one such object at a time.
 */
#include "GalleryContent.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "engine/render/Png.h"

namespace fs = std::filesystem;

namespace engine::test {

namespace {
constexpr int kSize = 200;  // texture pixels: one world unit

void WritePicture(const fs::path& file, bool round, int size = kSize, uint8_t grey = 255) {
    std::vector<uint8_t> rgba;
    const float half = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
            // Coverage falls over the last pixel of the radius: in a 200-pixel disc, a pixel
            // centre 99.5 from the middle gets alpha 0.5, stored as 127.
            float alpha = round ? std::clamp(half - d, 0.0f, 1.0f) : 1.0f;
            rgba.insert(rgba.end(), {grey, grey, grey, static_cast<uint8_t>(alpha * 255)});
        }
    fs::create_directories(file.parent_path());
    std::string error;
    EXPECT_TRUE(Png::Write(file, size, size, rgba, error)) << error;
}
}  // namespace

GalleryContent::GalleryContent() {
    root_ = fs::temp_directory_path() / ("gallery_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::copy(fs::path(DENTIST_SOURCE_DIR) / "tests/window/content", root_, fs::copy_options::recursive);
    fs::copy(fs::path(DENTIST_CONTENT_DIR) / "fonts", root_ / "fonts", fs::copy_options::recursive);
    WritePicture(root_ / "sprites/square.png", false);
    WritePicture(root_ / "sprites/disc.png", true);
}

GalleryContent::~GalleryContent() { fs::remove_all(root_); }

void GalleryContent::AddFinerPictures(uint8_t grey) const {
    WritePicture(root_ / "sprites@1.5x/square.png", false, kSize * 3 / 2, grey);
    WritePicture(root_ / "sprites@1.5x/disc.png", true, kSize * 3 / 2, grey);
}

std::array<int, 2> GalleryContent::PixelOf(Vec2 world) {
    // World y points up and pixel y down, hence the minus: (1.5, -1) gives 270 + 144 = 414 and 480
    // + 96 = 576.
    return {static_cast<int>(270 + world.x * 96), static_cast<int>(480 - world.y * 96)};
}

Rgb ColorAt(const Texture& picture, int x, int y) {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(picture.width()) + static_cast<size_t>(x)) * 4;
    const auto& p = picture.pixels();
    return {p[i], p[i + 1], p[i + 2]};
}

}  // namespace engine::test
