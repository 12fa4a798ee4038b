#pragma once
// One corner of a drawn triangle: a position in screen pixels, a colour and a texture coordinate.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec2 position;                  // screen pixels: origin at the bottom-left of the play area, y up
    std::array<uint8_t, 4> color{255, 255, 255, 255};  // RGBA multiplied with the texture
    Vec2 uv;                        // 0..1 across the texture, v = 0 at its top row

    static std::array<uint8_t, 4> PackColor(Color c);
    bool operator==(const Vertex&) const = default;
};

}  // namespace engine
