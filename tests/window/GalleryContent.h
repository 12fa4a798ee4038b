#pragma once
// A runnable copy of the gallery (tests/window/content) in a temporary folder, with its pictures
// generated as PNGs and the fonts of the built game content, plus helpers to read screenshots.
#include <array>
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

    // Screen pixel of a world point in a 540 x 960 frame of the gallery's camera (origin top-left, y down).
    static std::array<int, 2> PixelOf(Vec2 world);

private:
    std::filesystem::path root_;
};

using Rgb = std::array<int, 3>;
// The colour at a pixel (origin top-left) of a picture.
Rgb ColorAt(const Texture& picture, int x, int y);
// Runs a program with arguments (no shell) and returns its exit status; output goes to `log`.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& log);

}  // namespace engine::test
