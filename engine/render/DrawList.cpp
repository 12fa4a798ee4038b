#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

DrawBatch& DrawList::BatchFor(const Texture* texture) {
    std::optional<ClipRect> clip;
    if (!clips_.empty()) clip = clips_.back();
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
        DrawBatch batch;
        batch.texture = texture;
        batch.clip = clip;
        batch.firstVertex = static_cast<int>(vertices_.size());
        batch.firstIndex = static_cast<int>(indices_.size());
        batches_.push_back(batch);
    }
    return batches_.back();
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                       Color color) {
    DrawBatch& batch = BatchFor(texture);
    int base = batch.vertexCount;
    auto packed = Vertex::PackColor(color);
    for (size_t i = 0; i < 4; ++i) vertices_.push_back({corners[i], packed, uvs[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

void DrawList::AddRect(const Texture* texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
    // Screen y points up while v points down the texture, so the top edge takes uvMin.y.
    AddQuad(texture, {Vec2{min.x, min.y}, Vec2{max.x, min.y}, Vec2{max.x, max.y}, Vec2{min.x, max.y}},
            {Vec2{uvMin.x, uvMax.y}, Vec2{uvMax.x, uvMax.y}, Vec2{uvMax.x, uvMin.y}, Vec2{uvMin.x, uvMin.y}}, color);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    DrawBatch& batch = BatchFor(texture);
    int base = batch.vertexCount;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
    batch.vertexCount += static_cast<int>(vertices.size());
    batch.indexCount += static_cast<int>(indices.size());
}

void DrawList::PushClip(ClipRect clip) {
    if (!clips_.empty()) {
        const ClipRect& outer = clips_.back();
        clip.min = {std::max(clip.min.x, outer.min.x), std::max(clip.min.y, outer.min.y)};
        clip.max = {std::min(clip.max.x, outer.max.x), std::min(clip.max.y, outer.max.y)};
        clip.max = {std::max(clip.max.x, clip.min.x), std::max(clip.max.y, clip.min.y)};
    }
    clips_.push_back(clip);
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
}

}  // namespace engine
