#include "engine/render/GraphicsDevice.h"

#include <algorithm>

#include "engine/render/OrthoView.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// World art: the view's height in sprite pixels, at the baked density.
constexpr int kBakedScreenHeight = static_cast<int>(2 * OrthoView::kDefaultSize * Sprite::kPixelsPerUnit *
                                                    Sprite::kTexelsPerPixel);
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

void GraphicsDevice::DropUnusedCopies() {
    auto leftOut = [this](const Copy& copy) { return copy.lastDrawn != draws_; };
    // A big copy left out of the frame means the screen changed: the old screen's pictures all go.
    // One made only lately may be one of two pictures that take turns, and tells nothing.
    const bool screenChanged = std::any_of(textures_.begin(), textures_.end(), [&](const auto& entry) {
        const Copy& copy = entry.second;
        return copy.handle && copy.bytes >= kBigCopyBytes && leftOut(copy) && draws_ - copy.made > kIdleDraws;
    });
    std::erase_if(textures_, [&](const auto& entry) {
        const Copy& copy = entry.second;
        const bool idle = leftOut(copy) && (screenChanged || draws_ - copy.lastDrawn > kIdleDraws);
        if (!copy.texture.expired() && !idle) return false;
        if (copy.handle) backend_.DestroyTexture(copy.handle);
        return true;
    });
}

TextureHandle GraphicsDevice::MakeCopy(const Texture& texture, size_t& bytes) {
    if (level_ == 0) {
        const std::vector<uint8_t>& pixels = texture.pixels();
        bytes = pixels.size();
        return pixels.empty() ? 0 : backend_.CreateTexture(texture.width(), texture.height(), pixels.data());
    }
    int width = 0, height = 0;
    std::vector<uint8_t> pixels = texture.Halved(level_, width, height);
    bytes = pixels.size();
    return pixels.empty() ? 0 : backend_.CreateTexture(width, height, pixels.data());
}

void GraphicsDevice::MarkDrawn(const DrawList& list, size_t firstVisible) {
    for (size_t b = firstVisible; b < list.batches().size(); ++b)
        if (const Texture* texture = list.batches()[b].texture)
            if (auto it = textures_.find(texture->id()); it != textures_.end()) it->second.lastDrawn = draws_;
}

TextureHandle GraphicsDevice::HandleOf(const Texture& texture) {
    auto it = textures_.find(texture.id());
    if (it != textures_.end()) return it->second.handle;
    DropUnusedCopies();
    // A picture that can no longer be decoded has no pixels and draws as nothing.
    size_t bytes = 0;
    TextureHandle handle = MakeCopy(texture, bytes);
    texture.ReleasePixels();
    // A failure is remembered too, so it is not retried every frame.
    textures_.emplace(texture.id(), Copy{handle, texture.lifetime(), draws_, draws_, bytes});
    return handle;
}

void GraphicsDevice::Clear(const DrawList& list, Color background) {
    if (list.FirstVisible(static_cast<float>(backend_.width()), static_cast<float>(backend_.height())))
        backend_.ClearAround(background);
    else
        backend_.Clear(background);
}

void GraphicsDevice::Draw(const DrawList& list) {
    if (int level = DetailLevel(backend_.height()); level != level_) {
        DropAllCopies();  // the window was resized: copies are made afresh at the new detail
        level_ = level;
    }
    ++draws_;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    DrawPosition start =
        list.FirstVisible(static_cast<float>(backend_.width()), static_cast<float>(backend_.height())).value_or(DrawPosition{});
    MarkDrawn(list, start.batch);
    for (size_t b = start.batch; b < list.batches().size(); ++b) {
        const DrawBatch& batch = list.batches()[b];
        int skipped = b == start.batch ? start.index : 0;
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
                               batch.clip ? &*batch.clip : nullptr);
    }
}

}  // namespace engine
