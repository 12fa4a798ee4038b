#pragma once
// Glyphs rasterised at one pixel size, packed in rows into one texture (white, coverage in alpha).
// Glyphs are baked on first use; the texture is remade when glyphs were added since it was last
// taken, so a frame bakes every text's glyphs before it takes any texture.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class FontFace;

class GlyphAtlas {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // in the atlas, pixels, y down
        int left = 0, top = 0;                    // of the bitmap from the pen on the baseline, y down
    };

    explicit GlyphAtlas(int pixelSize);

    const Glyph& Get(const FontFace& face, int glyphIndex);
    const Texture& texture();
    // Texture coordinates of an atlas pixel corner.
    Vec2 Uv(int x, int y) const { return {static_cast<float>(x) / width_, static_cast<float>(y) / height_}; }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    bool Reserve(int width, int height, int& x, int& y);
    void Grow();

    int pixelSize_;
    int width_ = 256, height_ = 256;
    std::vector<uint8_t> coverage_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    std::map<std::pair<const FontFace*, int>, Glyph> glyphs_;
    std::unique_ptr<Texture> texture_;
};

}  // namespace engine
