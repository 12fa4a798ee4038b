#include "engine/render/Texture.h"

#include <atomic>
#include <spdlog/spdlog.h>

#include "engine/render/Png.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_nextId{1};

// The file's picture in rows of `channels`, or null (logged) when it no longer decodes to its size.
Png::Buffer DecodeAtSize(const std::filesystem::path& file, int width, int height, int channels) {
    int decodedWidth = 0, decodedHeight = 0;
    std::string error;
    Png::Buffer pixels = Png::Decode(file, channels, decodedWidth, decodedHeight, error);
    if (!pixels) {
        spdlog::error("{}: {}", file.string(), error);
    } else if (decodedWidth != width || decodedHeight != height) {
        spdlog::error("{}: now {} x {} pixels, was {} x {}", file.string(), decodedWidth, decodedHeight, width, height);
        pixels.reset();
    }
    return pixels;
}

// Half the size, rounded up, into RGBA; `channels` is 4 (RGBA) or 3 (RGB, opaque). Plain pointer
// loops: this runs on megapixel pictures in debug builds too.
std::vector<uint8_t> HalveInto(int& width, int& height, const uint8_t* pixels, int channels) {
    const int w = (width + 1) / 2, h = (height + 1) / 2;
    const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
    const bool withAlpha = channels == 4;
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    uint8_t* o = out.data();
    for (int y = 0; y < h; ++y) {
        const uint8_t* row0 = pixels + static_cast<size_t>(2 * y) * stride;
        const uint8_t* row1 = 2 * y + 1 < height ? row0 + stride : row0;
        for (int x = 0; x < w; ++x, o += 4) {
            const size_t at = static_cast<size_t>(2 * x) * static_cast<size_t>(channels);
            const uint8_t* p[4] = {row0 + at, row1 + at, row0 + at, row1 + at};
            if (2 * x + 1 < width) p[2] += channels, p[3] += channels;
            unsigned a = 0, r = 0, g = 0, b = 0;
            for (const uint8_t* q : p) {
                const unsigned alpha = withAlpha ? q[3] : 255u;
                a += alpha;
                r += q[0] * alpha;
                g += q[1] * alpha;
                b += q[2] * alpha;
            }
            o[0] = static_cast<uint8_t>(a ? (r + a / 2) / a : 0);
            o[1] = static_cast<uint8_t>(a ? (g + a / 2) / a : 0);
            o[2] = static_cast<uint8_t>(a ? (b + a / 2) / a : 0);
            o[3] = static_cast<uint8_t>((a + 2) / 4);
        }
    }
    width = w;
    height = h;
    return out;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : width_(width), height_(height), id_(g_nextId++) {
    SetPixels(std::move(rgba));
}

Texture::Texture(int width, int height, std::filesystem::path file, bool opaqueFile)
    : width_(width), height_(height), file_(std::move(file)), id_(g_nextId++) {
    if (opaqueFile) opaque_ = true;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) const {
    pixels_ = std::move(rgba);
    bool opaque = true;
    const uint8_t* p = pixels_.data();
    for (const uint8_t* end = p + pixels_.size(); p + 3 < end && opaque; p += 4) opaque = p[3] == 255;
    opaque_ = opaque;
}

const std::vector<uint8_t>& Texture::pixels() const {
    if (!pixels_.empty() || file_.empty()) return pixels_;
    if (Png::Buffer rgba = DecodeAtSize(file_, width_, height_, 4)) {
        SetPixels(std::vector<uint8_t>(rgba.get(), rgba.get() + static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4));
        return pixels_;
    }
    opaque_ = false;  // drawn as nothing, so it hides nothing
    return pixels_;
}

std::vector<uint8_t> Texture::Halved(int times, int& width, int& height) const {
    width = width_;
    height = height_;
    std::vector<uint8_t> halved;
    if (!pixels_.empty() || file_.empty()) {
        if (pixels_.empty()) return halved;
        halved = HalveInto(width, height, pixels_.data(), 4);
    } else {
        // An opaque file decodes to three channels: a quarter less to hold at full size.
        const int channels = opaque_.value_or(false) ? 3 : 4;
        Png::Buffer decoded = DecodeAtSize(file_, width_, height_, channels);
        if (!decoded) {
            opaque_ = false;  // drawn as nothing, so it hides nothing
            return halved;
        }
        halved = HalveInto(width, height, decoded.get(), channels);
    }
    for (int i = 1; i < times && width > 1 && height > 1; ++i) halved = HalveInto(width, height, halved.data(), 4);
    return halved;
}

bool Texture::opaque() const {
    if (!opaque_) {
        pixels();
        ReleasePixels();  // only the answer is kept: this picture may never be drawn
    }
    return opaque_.value_or(false);
}

void Texture::ReleasePixels() const {
    if (file_.empty()) return;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

}  // namespace engine
