/*
 * Packs glyph bitmaps into rows of one coverage buffer and turns that buffer into a texture on
 * request. Get looks in the cache and, on a miss, measures the glyph, claims a spot through
 * Reserve, which may call Grow, and rasterises into it. A new bitmap drops the current texture, so
 * a reference taken from texture() earlier no longer holds and the next call builds another.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/ui/FontFace.h"

namespace engine {

namespace {
// Blank pixels around each glyph keep neighbours out of its filtered edge.
constexpr int kPadding = 1;
constexpr int kMaxSide = 4096;
}  // namespace

GlyphAtlas::GlyphAtlas(int pixelSize) : pixelSize_(pixelSize) {
    while (width_ < pixelSize_ * 8 && width_ < kMaxSide) width_ *= 2;
    height_ = width_;
    coverage_.assign(static_cast<size_t>(width_) * height_, 0);
}

void GlyphAtlas::Grow() {
    // Doubles one side per call, width first: 256x256 becomes 512x256, then 512x512. Glyph pixel
    // positions survive, but Uv divides by the new size, so coordinates computed earlier go stale.
    int width = height_ >= width_ ? std::min(width_ * 2, kMaxSide) : width_;
    int height = width == width_ ? std::min(height_ * 2, kMaxSide) : height_;
    std::vector<uint8_t> grown(static_cast<size_t>(width) * height, 0);
    for (int row = 0; row < height_; ++row)
        std::copy_n(coverage_.begin() + static_cast<long>(row) * width_, width_, grown.begin() + static_cast<long>(row) * width);
    coverage_ = std::move(grown);
    width_ = width;
    height_ = height;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    for (;;) {
        if (penX_ + width > width_) {
            penX_ = 0;
            penY_ += rowHeight_;
            rowHeight_ = 0;
        }
        if (penY_ + height <= height_ && width <= width_) break;
        if (width_ == kMaxSide && height_ == kMaxSide) return false;
        // The loop tests the fit again after growing, as one doubling may not be enough.
        Grow();
    }
    x = penX_;
    y = penY_;
    penX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const FontFace& face, int glyphIndex) {
    auto key = std::make_pair(&face, glyphIndex);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    float scale = face.EmScale(static_cast<float>(pixelSize_));
    FontFace::Box box = face.BitmapBox(glyphIndex, scale);
    Glyph g;
    g.width = std::min(box.x1 - box.x0, kMaxSide - 2 * kPadding);
    g.height = std::min(box.y1 - box.y0, kMaxSide - 2 * kPadding);
    g.left = box.x0;
    g.top = box.y0;
    if (g.width > 0 && g.height > 0) {
        int x = 0, y = 0;
        if (Reserve(g.width + 2 * kPadding, g.height + 2 * kPadding, x, y)) {
            g.x = x + kPadding;
            g.y = y + kPadding;
            // Buffer address and stride are read after Reserve, because growing replaces the
            // buffer and can change its width.
            face.Rasterize(glyphIndex, scale, coverage_.data() + static_cast<size_t>(g.y) * width_ + g.x, g.width,
                           g.height, width_);
            texture_.reset();
        } else {
            g.width = g.height = 0;  // a full atlas leaves the glyph out rather than overwrite others
        }
    }
    // Glyphs without a bitmap are cached too, so they are not measured again. Map nodes stay put,
    // so the returned reference survives later inserts.
    return glyphs_.emplace(key, g).first->second;
}

const Texture& GlyphAtlas::texture() {
    if (!texture_) {
        // The glyphs so far, a quarter of the size of the pixels they make: those are made only while
        // the backend copies them.
        auto coverage = std::make_shared<const std::vector<uint8_t>>(coverage_);
        texture_ = std::make_unique<Texture>(width_, height_, [coverage] {
            std::vector<uint8_t> rgba(coverage->size() * 4, 255);
            for (size_t i = 0; i < coverage->size(); ++i) rgba[i * 4 + 3] = (*coverage)[i];
            return rgba;
        });
    }
    return *texture_;
}

}  // namespace engine
