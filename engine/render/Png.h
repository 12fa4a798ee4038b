#pragma once
// PNG files in and out, through stb_image and stb_image_write.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Png {
public:
    // Decoded pixels as stb_image hands them over, freed the way it allocates them.
    using Buffer = std::unique_ptr<uint8_t, void (*)(void*)>;

    // The picture as an RGBA texture, decoded now; null with `error` set to the reason ("missing
    // file", "not a PNG picture").
    static std::shared_ptr<Texture> Read(const std::filesystem::path& file, std::string& error);
    // The picture as a texture that decodes when its pixels are first needed; only the header is read
    // now. A file whose header stores no alpha (and no transparent colour) makes a texture known to
    // be opaque without decoding it.
    static std::shared_ptr<Texture> Open(const std::filesystem::path& file, std::string& error);
    // Decodes the whole picture into RGBA rows, top row first; false with `error` set.
    static bool ReadPixels(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgba,
                           std::string& error);
    // Decodes the whole picture into rows of `channels` (3: RGB, alpha dropped; 4: RGBA) without a
    // copy; null with `error` set.
    static Buffer Decode(const std::filesystem::path& file, int channels, int& width, int& height, std::string& error);
    // Writes RGBA rows, top row first, leaving the alpha channel out when every pixel is opaque;
    // false with `error` set.
    static bool Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                      std::string& error);
};

}  // namespace engine
