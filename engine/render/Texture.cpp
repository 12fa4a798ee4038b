#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)), id_(g_nextId++), opaque_(true) {
    const uint8_t* p = pixels_.data();
    for (const uint8_t* end = p + pixels_.size(); p + 3 < end && opaque_; p += 4) opaque_ = p[3] == 255;
}

}  // namespace engine
