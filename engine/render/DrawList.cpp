#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

DrawBatch& DrawList::BatchFor(const Texture* texture) {
    std::optional<ClipRect> clip;
    if (!clips_.empty()) clip = clips_.back();
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
        DrawBatch batch;
        batch.texture = texture;
        batch.textureId = texture ? texture->id() : 0;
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
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < 4; ++i) quad[i] = {corners[i], packed, uvs[i]};
    static constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
    NoteOpaqueRect(texture, quad, kQuadIndices, batch.indexCount);
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    for (int i : kQuadIndices) indices_.push_back(base + i);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

void DrawList::NoteOpaqueRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              int at) {
    if (vertices.size() != 4 || indices.size() != 6 || !clips_.empty()) return;
    Vec2 lo = vertices[0].position, hi = lo;
    for (const Vertex& v : vertices) {
        if (v.color[3] != 255) return;
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // An axis-aligned rectangle: every corner on the bounding box's corners, the two triangles
    // filling it.
    for (const Vertex& v : vertices)
        if ((v.position.x != lo.x && v.position.x != hi.x) || (v.position.y != lo.y && v.position.y != hi.y)) return;
    float filled = 0;
    for (size_t t = 0; t < 6; t += 3) {
        if (indices[t] < 0 || indices[t] > 3 || indices[t + 1] < 0 || indices[t + 1] > 3 || indices[t + 2] < 0 ||
            indices[t + 2] > 3)
            return;
        Vec2 a = vertices[static_cast<size_t>(indices[t])].position;
        Vec2 b = vertices[static_cast<size_t>(indices[t + 1])].position;
        Vec2 c = vertices[static_cast<size_t>(indices[t + 2])].position;
        filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    float box = (hi.x - lo.x) * (hi.y - lo.y);
    if (box > 0 && std::abs(filled - box) <= box * 1e-4f) opaqueRects_.push_back({{batches_.size() - 1, at}, lo, hi, texture});
}

void DrawList::AddRect(const Texture* texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
    // Screen y points up while v points down the texture, so the top edge takes uvMin.y.
    AddQuad(texture, {Vec2{min.x, min.y}, Vec2{max.x, min.y}, Vec2{max.x, max.y}, Vec2{min.x, max.y}},
            {Vec2{uvMin.x, uvMax.y}, Vec2{uvMax.x, uvMax.y}, Vec2{uvMax.x, uvMin.y}, Vec2{uvMin.x, uvMin.y}}, color);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    DrawBatch& batch = BatchFor(texture);
    int base = batch.vertexCount;
    NoteOpaqueRect(texture, vertices, indices, batch.indexCount);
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
    opaqueRects_.clear();
}

std::optional<DrawPosition> DrawList::FirstVisible(float width, float height) const {
    for (auto it = opaqueRects_.rbegin(); it != opaqueRects_.rend(); ++it)
        // Whether a picture is opaque takes decoding it: asked only of the topmost ones that cover the
        // screen, so that pictures hidden under them are never decoded.
        if (it->min.x <= 0 && it->min.y <= 0 && it->max.x >= width && it->max.y >= height &&
            (!it->texture || it->texture->opaque()))
            return it->at;
    return std::nullopt;
}

}  // namespace engine
