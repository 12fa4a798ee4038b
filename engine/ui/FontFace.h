#pragma once
// One TrueType file, parsed with stb_truetype: glyph lookup, metrics in font units, rasterising.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontFace {
public:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the pen on the baseline, y down
    };

    // Null with `reason` set when the data is not a TrueType font stb_truetype can read.
    static std::unique_ptr<FontFace> Parse(std::vector<uint8_t> data, std::string& reason);
    ~FontFace();

    // 0 when the face has no glyph for the code point.
    int GlyphIndex(char32_t codePoint) const;
    // Font units to units of an em of `size`.
    float EmScale(float size) const;
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }  // below the baseline: negative
    int lineGap() const { return lineGap_; }
    int AdvanceWidth(int glyph) const;
    int Kerning(int left, int right) const;

    Box BitmapBox(int glyph, float scale) const;
    // Coverage (0..255) of the glyph into `out`, a box of BitmapBox's size with rows `stride` apart.
    void Rasterize(int glyph, float scale, uint8_t* out, int width, int height, int stride) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine
