#pragma once
// Halves pictures by averaging each 2 x 2 block into one RGBA pixel, colour weighted by alpha so that
// transparent pixels do not darken edges; an odd last row or column is paired with itself.
#include <cstdint>
#include <vector>

namespace engine {

class BoxFilter {
public:
    // One output row, (width + 1) / 2 RGBA pixels, from two rows of `channels` each (3: RGB, taken as
    // opaque; 4: RGBA). `row1` may be `row0` for an odd last row.
    static void HalveRows(const uint8_t* row0, const uint8_t* row1, int width, int channels, uint8_t* out);
    // The whole picture, rows of `channels`, halved into RGBA; `width` and `height` become its new size.
    static std::vector<uint8_t> Halve(int& width, int& height, const uint8_t* pixels, int channels);
};

}  // namespace engine
