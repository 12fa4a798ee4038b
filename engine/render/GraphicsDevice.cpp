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

int GraphicsDevice::DetailLevel(int height, float pictureDensity) {
    const int baked = static_cast<int>(static_cast<float>(kBakedScreenHeight) * pictureDensity);
    int level = 0;
    while (height > 0 && (baked >> (level + 1)) >= height) ++level;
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
    const bool bigCopyLeftOut = std::any_of(textures_.begin(), textures_.end(), [&](const auto& entry) {
        const Copy& copy = entry.second;
        return copy.handle && copy.bytes >= kBigCopyBytes && leftOut(copy) && draws_ - copy.made > kIdleDraws;
    });
    std::erase_if(textures_, [&](const auto& entry) {
        const Copy& copy = entry.second;
        // Not drawn since a new backdrop came: a picture of the screen left, however new its copy.
        const bool screenLeft = copy.lastDrawn < screenChanged_;
        const bool idle = screenLeft || (leftOut(copy) && (bigCopyLeftOut || draws_ - copy.lastDrawn > kIdleDraws));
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

void GraphicsDevice::NoteBackdrop(const DrawList& list, std::optional<DrawPosition> shown) {
    std::optional<uint64_t> textureId;
    if (shown) textureId = list.batches()[shown->batch].textureId;
    if (!recentBackdrops_.empty() && recentBackdrops_.back().textureId == textureId) {
        recentBackdrops_.back().lastShown = draws_;
        return;
    }
    // Going back to a backdrop shown lately is two (or more) backdrops taking turns on one screen:
    // counting each turn a screen change would copy them again at every turn.
    std::erase_if(recentBackdrops_, [this](const Backdrop& b) { return draws_ - b.lastShown > kIdleDraws; });
    auto recent = std::find_if(recentBackdrops_.begin(), recentBackdrops_.end(),
                               [&](const Backdrop& b) { return b.textureId == textureId; });
    if (recent == recentBackdrops_.end())
        screenChanged_ = draws_;
    else
        recentBackdrops_.erase(recent);
    recentBackdrops_.push_back({textureId, draws_});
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

DrawPosition GraphicsDevice::BeginFrame(const DrawList& list) {
    if (int level = DetailLevel(backend_.height(), pictureDensity_); level != level_) {
        DropAllCopies();  // the window was resized: copies are made afresh at the new detail
        level_ = level;
    }
    ++draws_;
    // All the play area shows counts as drawn, also when only part of it is drawn again.
    std::optional<DrawPosition> backdrop = list.FirstVisible(PlayArea());
    NoteBackdrop(list, backdrop);
    DrawPosition shown = backdrop.value_or(DrawPosition{});
    MarkDrawn(list, shown.batch);
    return shown;
}

void GraphicsDevice::Draw(const DrawList& list, const ClipRect* area) {
    DrawPosition shown = BeginFrame(list);
    DrawBatches(list, area, area ? list.FirstVisible(*area).value_or(DrawPosition{}) : shown);
}

void GraphicsDevice::DrawAreas(const DrawList& list, Color background, std::span<const ClipRect> areas) {
    if (areas.empty()) return;
    BeginFrame(list);
    for (const ClipRect& area : areas) {
        Clear(list, background, &area);
        DrawBatches(list, &area, list.FirstVisible(area).value_or(DrawPosition{}));
    }
}

void GraphicsDevice::DrawBatches(const DrawList& list, const ClipRect* area, DrawPosition start) {
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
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
