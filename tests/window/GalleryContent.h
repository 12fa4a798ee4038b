#pragma once
// A runnable copy of the gallery (tests/window/content) in a temporary folder, with its pictures
// generated as PNGs and the fonts of the built game content, and where to look in its screenshots.
//
// The gallery: sprites on each sorting layer overlapping in a row, a wire (line renderer), a white
// "lamp" disc, and a UI panel with a title, a bar filled halfway and a button that turns the lamp
// magenta.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine::test {

class GalleryContent {
public:
    GalleryContent();
    ~GalleryContent();
    const std::filesystem::path& root() const { return root_; }
    // The pictures baked one and a half times as fine (sprites@1.5x/), in `grey` instead of white, so that a
    // screenshot tells which set it drew.
    void AddFinerPictures(uint8_t grey) const;

    // Pixel of a world point in a 540 x 960 frame of the gallery's camera (origin top-left, y down).
    static std::array<int, 2> PixelOf(Vec2 world);
    // The lamp's centre and the toggle button's centre, in such a frame.
    static constexpr std::array<int, 2> kLampPixel{414, 576};
    static constexpr std::array<int, 2> kButtonPixel{270, 875};
    static constexpr std::array<int, 3> kLampBefore{0xf0, 0xf0, 0xf0}, kLampAfter{0xff, 0x00, 0xff};

private:
    std::filesystem::path root_;
};

using Rgb = std::array<int, 3>;
// The colour at a pixel (origin top-left) of a picture.
Rgb ColorAt(const Texture& picture, int x, int y);

}  // namespace engine::test
