#pragma once
// PNG files in and out, through stb_image and stb_image_write; zlib unpacks plain files row by row.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Png {
public:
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
    // The picture halved once (BoxFilter) into RGBA rows, (width + 1) / 2 by (height + 1) / 2, with
    // `width` and `height` set to the file's own size. 8-bit RGB and RGBA files, which the art bake
    // writes, are unpacked and halved row by row: the only full-size pixels ever held are the file's
    // own unpacked rows. Empty with `error` set.
    static std::vector<uint8_t> ReadHalved(const std::filesystem::path& file, int& width, int& height,
                                           std::string& error);
    // Whether every pixel is fully opaque; plain files are read row by row up to the first pixel
    // that is not, others decoded whole. False with `error` set.
    static bool ReadOpaque(const std::filesystem::path& file, bool& opaque, std::string& error);
    // Writes RGBA rows, top row first, leaving the alpha channel out when every pixel is opaque;
    // false with `error` set.
    static bool Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
                      std::string& error);
};

}  // namespace engine
