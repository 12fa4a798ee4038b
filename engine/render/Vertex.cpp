/*
 * Packs a float colour into bytes, clamping each channel first so none wraps; 0.5 becomes 128.
 */
#include "engine/render/Vertex.h"

#include <cmath>

namespace engine {

std::array<uint8_t, 4> Vertex::PackColor(Color c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace engine
