#include "engine/render/Texture.h"

#include <atomic>
#include <spdlog/spdlog.h>

#include "engine/render/Png.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : width_(width), height_(height), id_(g_nextId++) {
    SetPixels(std::move(rgba));
}

Texture::Texture(int width, int height, std::filesystem::path file)
    : width_(width), height_(height), file_(std::move(file)), id_(g_nextId++) {}

void Texture::SetPixels(std::vector<uint8_t> rgba) const {
    pixels_ = std::move(rgba);
    bool opaque = true;
    const uint8_t* p = pixels_.data();
    for (const uint8_t* end = p + pixels_.size(); p + 3 < end && opaque; p += 4) opaque = p[3] == 255;
    opaque_ = opaque;
}

const std::vector<uint8_t>& Texture::pixels() const {
    if (!pixels_.empty() || file_.empty()) return pixels_;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    if (!Png::ReadPixels(file_, width, height, rgba, error)) {
        spdlog::error("{}: {}", file_.string(), error);
    } else if (width != width_ || height != height_) {
        spdlog::error("{}: now {} x {} pixels, was {} x {}", file_.string(), width, height, width_, height_);
    } else {
        SetPixels(std::move(rgba));
        return pixels_;
    }
    opaque_ = false;  // drawn as nothing, so it hides nothing
    return pixels_;
}

bool Texture::opaque() const {
    if (!opaque_) pixels();
    return opaque_.value_or(false);
}

void Texture::ReleasePixels() const {
    if (file_.empty()) return;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

}  // namespace engine
