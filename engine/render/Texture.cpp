/*
 * Holds a picture's pixels or the means to get them again, from a file or a function. The const
 * methods fill and empty a mutable cache: pixels() fills it, ReleasePixels() empties it, and the
 * opacity found by SetPixels stays known after the release. Halved() uses cached pixels when there
 * are some and otherwise makes its result without filling the cache.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <spdlog/spdlog.h>

#include "engine/render/BoxFilter.h"
#include "engine/render/Png.h"

namespace engine {

namespace {
// Atomic, so textures created on different threads still get different ids.
std::atomic<uint64_t> g_nextId{1};

// Logs why a file's picture cannot be drawn: it no longer decodes, or no longer to its size.
bool DecodedAtSize(const std::filesystem::path& file, bool decoded, const std::string& error, int width, int height,
                   int wasWidth, int wasHeight) {
    if (!decoded) spdlog::error("{}: {}", file.string(), error);
    else if (width != wasWidth || height != wasHeight)
        spdlog::error("{}: now {} x {} pixels, was {} x {}", file.string(), width, height, wasWidth, wasHeight);
    else return true;
    return false;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : width_(width), height_(height), id_(g_nextId++) {
    SetPixels(std::move(rgba));
}

Texture::Texture(int width, int height, std::function<std::vector<uint8_t>()> make)
    : width_(width), height_(height), make_(std::move(make)), id_(g_nextId++) {}

Texture::Texture(int width, int height, std::filesystem::path file, bool opaqueFile)
    : width_(width), height_(height), file_(std::move(file)), id_(g_nextId++) {
    // False only means the file has an alpha channel; its pixels may still all be opaque, so the
    // answer stays unset until opaque() or a decode finds it.
    if (opaqueFile) opaque_ = true;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) const {
    pixels_ = std::move(rgba);
    bool opaque = true;
    const uint8_t* p = pixels_.data();
    // Looks at every fourth byte, the alpha, and stops at the first one below 255.
    for (const uint8_t* end = p + pixels_.size(); p + 3 < end && opaque; p += 4) opaque = p[3] == 255;
    opaque_ = opaque;
}

const std::vector<uint8_t>& Texture::pixels() const {
    // Empty means not made yet or released, unless the pixels were given to the constructor and
    // there is nothing to remake them from.
    if (!pixels_.empty() || !Remakeable()) return pixels_;
    if (make_) {
        SetPixels(make_());
        return pixels_;
    }
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    bool decoded = Png::ReadPixels(file_, width, height, rgba, error);
    if (DecodedAtSize(file_, decoded, error, width, height, width_, height_)) {
        SetPixels(std::move(rgba));
        return pixels_;
    }
    opaque_ = false;  // drawn as nothing, so it hides nothing
    return pixels_;
}

std::vector<uint8_t> Texture::Halved(int times, int& width, int& height) const {
    width = width_;
    height = height_;
    std::vector<uint8_t> halved;
    if (!pixels_.empty()) {
        halved = BoxFilter::Halve(width, height, pixels_.data(), 4);
    } else if (make_) {
        const std::vector<uint8_t> made = make_();
        halved = BoxFilter::Halve(width, height, made.data(), 4);
    } else if (!file_.empty()) {
        std::string error;
        halved = Png::ReadHalved(file_, width, height, error);
        if (!DecodedAtSize(file_, !halved.empty(), error, width, height, width_, height_)) {
            opaque_ = false;  // drawn as nothing, so it hides nothing
            return {};
        }
        // ReadHalved reports the full size, which the check above needs; the halved size rounds
        // up, so 5 x 4 becomes 3 x 2.
        width = (width + 1) / 2;
        height = (height + 1) / 2;
    }
    // Starts at 1 because one halving is already done, and stops early once either side is down to
    // 1.
    for (int i = 1; i < times && width > 1 && height > 1 && !halved.empty(); ++i)
        halved = BoxFilter::Halve(width, height, halved.data(), 4);
    return halved;
}

bool Texture::opaque() const {
    if (opaque_) return *opaque_;
    if (!file_.empty()) {
        // Read without keeping the picture, which may never be drawn.
        bool opaque = false;
        std::string error;
        if (!Png::ReadOpaque(file_, opaque, error)) spdlog::error("{}: {}", file_.string(), error);
        opaque_ = opaque;
    } else {
        // Only textures with a `make_` function get here: given pixels had their opacity settled
        // in the constructor.
        pixels();
        ReleasePixels();  // only the answer is kept: this picture may never be drawn
    }
    return opaque_.value_or(false);
}

void Texture::ReleasePixels() const {
    if (!Remakeable()) return;
    // clear() alone would keep the memory reserved.
    pixels_.clear();
    pixels_.shrink_to_fit();
}

}  // namespace engine
