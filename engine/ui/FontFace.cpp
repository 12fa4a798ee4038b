/*
 * Wraps stb_truetype in a face object that owns both the font's bytes and the parsed state
 * pointing into them. Parse checks the table directory, lets the library initialise, then stores
 * the vertical metrics; a failure at either check returns null with a reason. The query methods
 * then pass through to the library, and BitmapBox and Rasterize must be given the same scale for
 * the box to fit the bitmap.
 */
#include "engine/ui/FontFace.h"

#include <stb_truetype.h>

namespace engine {

struct FontFace::Impl {
    std::vector<uint8_t> data;
    stbtt_fontinfo info{};
};

namespace {

// Reads big-endian, the byte order of font files. There is no bounds check, so the caller must
// ensure that at + 3 lies inside the data.
uint32_t ReadU32(const std::vector<uint8_t>& d, size_t at) {
    return (uint32_t{d[at]} << 24) | (uint32_t{d[at + 1]} << 16) | (uint32_t{d[at + 2]} << 8) | d[at + 3];
}

// stb_truetype trusts the table directory; a truncated or foreign file would make it read past the
// data, so the directory is checked first.
bool TablesInside(const std::vector<uint8_t>& d, std::string& reason) {
    if (d.size() < 12) return reason = "too short for a font", false;
    uint32_t version = ReadU32(d, 0);
    if (version != 0x00010000 && version != 0x74727565 /* true */ && version != 0x4F54544F /* OTTO */)
        return reason = "not a TrueType font", false;
    size_t tables = (size_t{d[4]} << 8) | d[5];
    if (12 + tables * 16 > d.size()) return reason = "its table directory is cut off", false;
    for (size_t i = 0; i < tables; ++i) {
        size_t record = 12 + i * 16;
        // Summed in 64 bits: an offset of 0xFFFFFFF0 plus a length of 0x20 would wrap to 0x10 in
        // 32 bits and pass the check.
        uint64_t offset = ReadU32(d, record + 8), length = ReadU32(d, record + 12);
        if (offset + length > d.size()) return reason = "its tables run past the end of the file", false;
    }
    return true;
}

}  // namespace

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Parse(std::vector<uint8_t> data, std::string& reason) {
    if (!TablesInside(data, reason)) return nullptr;
    auto impl = std::make_unique<Impl>();
    // The bytes move in before initialisation because the font info keeps a pointer to them, so
    // they must not be replaced while the face lives.
    impl->data = std::move(data);
    if (!stbtt_InitFont(&impl->info, impl->data.data(), 0)) {
        reason = "it lacks tables a font needs";
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace(std::move(impl)));
    stbtt_GetFontVMetrics(&face->impl_->info, &face->ascent_, &face->descent_, &face->lineGap_);
    return face;
}

int FontFace::GlyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codePoint));
}

float FontFace::EmScale(float size) const { return stbtt_ScaleForMappingEmToPixels(&impl_->info, size); }

int FontFace::AdvanceWidth(int glyph) const {
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &leftBearing);
    return advance;
}

int FontFace::Kerning(int left, int right) const {
    return stbtt_GetGlyphKernAdvance(&impl_->info, left, right);
}

FontFace::Box FontFace::BitmapBox(int glyph, float scale) const {
    Box b;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &b.x0, &b.y0, &b.x1, &b.y1);
    return b;
}

void FontFace::Rasterize(int glyph, float scale, uint8_t* out, int width, int height, int stride) const {
    stbtt_MakeGlyphBitmap(&impl_->info, out, width, height, stride, scale, scale, glyph);
}

}  // namespace engine
