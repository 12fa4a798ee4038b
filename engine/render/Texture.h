#pragma once
// RGBA pixels in memory, top row first. The drawing backend makes its own copy the first time the
// texture is drawn, so textures can be made anywhere (loading, a font's glyph atlas, tests), and
// drops it some time after the texture is gone. The pixels never change: a texture that must show
// new pixels (a grown glyph atlas) is replaced by a new one.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture {
public:
    // `rgba` holds width * height * 4 bytes, straight (not premultiplied) alpha.
    Texture(int width, int height, std::vector<uint8_t> rgba);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Every pixel fully opaque: what it covers need not be drawn.
    bool opaque() const { return opaque_; }
    // Unique for the run, so a backend can key its copies even after this texture is gone.
    uint64_t id() const { return id_; }
    // Expires when the texture is destroyed.
    std::weak_ptr<const void> lifetime() const { return life_; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    bool opaque_;
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace engine
