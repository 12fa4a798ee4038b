/*
 * Halves a picture by averaging each 2 x 2 block into one RGBA pixel, whatever the input's channel
 * count. Halve walks the row pairs and HalveRows does the averaging; an odd last row or column is
 * paired with itself.
 */
#include "engine/render/BoxFilter.h"

#include <cstddef>

namespace engine {

// Plain pointer loops: this runs on megapixel pictures in debug builds too.
void BoxFilter::HalveRows(const uint8_t* row0, const uint8_t* row1, int width, int channels, uint8_t* out) {
    const bool withAlpha = channels == 4;
    const int w = (width + 1) / 2;
    for (int x = 0; x < w; ++x, out += 4) {
        const size_t at = static_cast<size_t>(2 * x) * static_cast<size_t>(channels);
        const uint8_t* p[4] = {row0 + at, row1 + at, row0 + at, row1 + at};
        // At width 5 the third block starts at column 4 and has no right neighbour, so column 4
        // counts twice.
        if (2 * x + 1 < width) p[2] += channels, p[3] += channels;
        unsigned a = 0, r = 0, g = 0, b = 0;
        for (const uint8_t* q : p) {
            const unsigned alpha = withAlpha ? q[3] : 255u;
            a += alpha;
            // Weighting by alpha keeps hidden colours out: one opaque red pixel and three clear
            // ones give red 255 and alpha (255 + 2) / 4 = 64.
            r += q[0] * alpha;
            g += q[1] * alpha;
            b += q[2] * alpha;
        }
        out[0] = static_cast<uint8_t>(a ? (r + a / 2) / a : 0);
        out[1] = static_cast<uint8_t>(a ? (g + a / 2) / a : 0);
        out[2] = static_cast<uint8_t>(a ? (b + a / 2) / a : 0);
        out[3] = static_cast<uint8_t>((a + 2) / 4);
    }
}

std::vector<uint8_t> BoxFilter::Halve(int& width, int& height, const uint8_t* pixels, int channels) {
    const int w = (width + 1) / 2, h = (height + 1) / 2;
    const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row0 = pixels + static_cast<size_t>(2 * y) * stride;
        HalveRows(row0, 2 * y + 1 < height ? row0 + stride : row0, width, channels,
                  out.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4);
    }
    // Overwritten last, since the loop still needs the old size.
    width = w;
    height = h;
    return out;
}

}  // namespace engine
