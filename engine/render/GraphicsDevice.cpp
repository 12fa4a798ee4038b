#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/render/OrthoView.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// World art: the view's height in sprite pixels, at the baked density.
constexpr int kBakedScreenHeight = static_cast<int>(2 * OrthoView::kDefaultSize * Sprite::kPixelsPerUnit *
                                                    Sprite::kTexelsPerPixel);

// Half the size, rounded up; colour is averaged by alpha so that transparent pixels do not darken
// edges. Plain pointer loops: this runs on megapixel pictures in debug builds too.
std::vector<uint8_t> Halve(int& width, int& height, const std::vector<uint8_t>& rgba) {
    const int w = (width + 1) / 2, h = (height + 1) / 2;
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    uint8_t* o = out.data();
    for (int y = 0; y < h; ++y) {
        const uint8_t* row0 = rgba.data() + static_cast<size_t>(2 * y) * stride;
        const uint8_t* row1 = 2 * y + 1 < height ? row0 + stride : row0;
        for (int x = 0; x < w; ++x, o += 4) {
            const uint8_t* p[4] = {row0 + 8 * x, row1 + 8 * x, row0 + 8 * x, row1 + 8 * x};
            if (2 * x + 1 < width) p[2] += 4, p[3] += 4;
            unsigned a = 0, r = 0, g = 0, b = 0;
            for (const uint8_t* q : p) {
                a += q[3];
                r += q[0] * unsigned{q[3]};
                g += q[1] * unsigned{q[3]};
                b += q[2] * unsigned{q[3]};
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

// The batch's clip within `area`; none when the batch draws nothing there.
std::optional<ClipRect> ClipToArea(const DrawList& list, const DrawBatch& batch, const ClipRect& area) {
    ClipRect clip = batch.clip.value_or(area);
    clip.min = {std::max(clip.min.x, area.min.x), std::max(clip.min.y, area.min.y)};
    clip.max = {std::min(clip.max.x, area.max.x), std::min(clip.max.y, area.max.y)};
    if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) return std::nullopt;
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = lo * -1;
    for (int i = 0; i < batch.vertexCount; ++i) {
        Vec2 p = list.vertices()[static_cast<size_t>(batch.firstVertex + i)].position;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    if (hi.x <= clip.min.x || hi.y <= clip.min.y || lo.x >= clip.max.x || lo.y >= clip.max.y) return std::nullopt;
    return clip;
}
}  // namespace

GraphicsDevice::~GraphicsDevice() { DropAllCopies(); }

int GraphicsDevice::DetailLevel(int height) {
    int level = 0;
    while (height > 0 && (kBakedScreenHeight >> (level + 1)) >= height) ++level;
    return level;
}

void GraphicsDevice::DropAllCopies() {
    for (const auto& [id, copy] : textures_)
        if (copy.handle) backend_.DestroyTexture(copy.handle);
    textures_.clear();
}

void GraphicsDevice::DropDeadCopies() {
    std::erase_if(textures_, [this](const auto& entry) {
        if (!entry.second.texture.expired()) return false;
        if (entry.second.handle) backend_.DestroyTexture(entry.second.handle);
        return true;
    });
}

TextureHandle GraphicsDevice::MakeCopy(const Texture& texture) {
    if (level_ == 0) return backend_.CreateTexture(texture.width(), texture.height(), texture.pixels().data());
    int width = texture.width(), height = texture.height();
    std::vector<uint8_t> pixels = Halve(width, height, texture.pixels());
    for (int i = 1; i < level_ && width > 1 && height > 1; ++i) pixels = Halve(width, height, pixels);
    return backend_.CreateTexture(width, height, pixels.data());
}

TextureHandle GraphicsDevice::HandleOf(const Texture& texture) {
    auto it = textures_.find(texture.id());
    if (it != textures_.end()) return it->second.handle;
    DropDeadCopies();
    // A picture that can no longer be decoded has no pixels and draws as nothing.
    TextureHandle handle = texture.pixels().empty() ? 0 : MakeCopy(texture);
    texture.ReleasePixels();
    // A failure is remembered too, so it is not retried every frame.
    textures_.emplace(texture.id(), Copy{handle, texture.lifetime()});
    return handle;
}

ClipRect GraphicsDevice::PlayArea() const {
    return {{0, 0}, {static_cast<float>(backend_.width()), static_cast<float>(backend_.height())}};
}

void GraphicsDevice::Clear(const DrawList& list, Color background, const ClipRect* area) {
    bool covered = list.FirstVisible(area ? *area : PlayArea()).has_value();
    if (area) {
        if (!covered) backend_.ClearArea(background, *area);
    } else if (covered) {
        backend_.ClearAround(background);
    } else {
        backend_.Clear(background);
    }
}

void GraphicsDevice::Draw(const DrawList& list, const ClipRect* area) {
    if (int level = DetailLevel(backend_.height()); level != level_) {
        DropAllCopies();  // the window was resized: copies are made afresh at the new detail
        level_ = level;
    }
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    DrawPosition start = list.FirstVisible(area ? *area : PlayArea()).value_or(DrawPosition{});
    for (size_t b = start.batch; b < list.batches().size(); ++b) {
        const DrawBatch& batch = list.batches()[b];
        int skipped = b == start.batch ? start.index : 0;
        std::optional<ClipRect> clip = batch.clip;
        if (area && !(clip = ClipToArea(list, batch, *area))) continue;
        TextureHandle texture = 0;
        if (batch.texture) {
            texture = HandleOf(*batch.texture);
            if (!texture) continue;
        }
        backend_.DrawTriangles(texture,
                               std::span(vertices).subspan(static_cast<size_t>(batch.firstVertex),
                                                           static_cast<size_t>(batch.vertexCount)),
                               std::span(indices).subspan(static_cast<size_t>(batch.firstIndex + skipped),
                                                          static_cast<size_t>(batch.indexCount - skipped)),
                               clip ? &*clip : nullptr);
    }
}

}  // namespace engine
