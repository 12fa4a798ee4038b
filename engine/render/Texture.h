#pragma once
// RGBA pixels, top row first. The drawing backend makes its own copy the first time the texture is
// drawn, and drops it some time after the texture is gone. The pixels never change: a texture that
// must show new pixels (a grown glyph atlas) is replaced by a new one.
// A picture from a PNG file knows its size from the file's header and decodes its pixels only when
// they are first asked for; once the backend holds its copy they are freed, and decoded again if a
// new copy is ever needed (a resized window). A run that draws nothing decodes nothing. Pixels made
// by a function (a glyph atlas from its coverage) are made and freed the same way.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Texture {
public:
    // `rgba` holds width * height * 4 bytes, straight (not premultiplied) alpha.
    Texture(int width, int height, std::vector<uint8_t> rgba);
    // Pixels that `make` returns, width * height * 4 bytes, the same each time it is called.
    Texture(int width, int height, std::function<std::vector<uint8_t>()> make);
    // The PNG `file`, whose header says it is `width` x `height`, and whether it stores no alpha.
    Texture(int width, int height, std::filesystem::path file, bool opaqueFile = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Decodes a file's picture if needed; empty when the file can no longer be decoded to its size.
    const std::vector<uint8_t>& pixels() const;
    // The pixels halved `times` times, at least once (box filtered, colour averaged by alpha so that
    // transparent pixels do not darken edges), with the size they end at. A file's picture is decoded
    // straight into them and its full-size pixels freed at once. Empty, as pixels(), when it cannot
    // be decoded.
    std::vector<uint8_t> Halved(int times, int& width, int& height) const;
    // Every pixel fully opaque: what it covers need not be drawn. Known from the header of a file
    // without alpha; otherwise the picture is decoded once to find out, and not kept.
    bool opaque() const;
    // Frees the pixels of a picture that can be read again from its file or made again; pixels given
    // to the texture stay.
    void ReleasePixels() const;
    // Unique for the run, so a backend can key its copies even after this texture is gone.
    uint64_t id() const { return id_; }
    // Expires when the texture is destroyed.
    std::weak_ptr<const void> lifetime() const { return life_; }

private:
    void SetPixels(std::vector<uint8_t> rgba) const;
    bool Remakeable() const { return !file_.empty() || make_; }

    int width_;
    int height_;
    std::filesystem::path file_;
    std::function<std::vector<uint8_t>()> make_;
    // Decoding is a cache of what the file holds, so it may happen behind a const texture.
    mutable std::vector<uint8_t> pixels_;
    mutable std::optional<bool> opaque_;
    uint64_t id_;
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace engine
