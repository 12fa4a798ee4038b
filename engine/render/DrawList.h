#pragma once
// The triangles of one frame, in draw order, grouped into batches that share a texture and a clip
// rectangle so that each batch is one backend call. The world renderers and the UI canvas submit
// here; coordinates are screen pixels (origin bottom-left of the play area, y up).
//
//     list.AddQuad(sprite.texture.get(), {bl, br, tr, tl}, sprite.CornerUvs(), color);
//     list.PushClip({{0, 0}, {540, 480}});  // a scroll view's viewport
//     list.AddRect(nullptr, {10, 10}, {110, 60}, {1, 0, 0, 0.5f});
//     list.PopClip();
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

struct DrawBatch {
    const Texture* texture = nullptr;  // null: plain colour
    std::optional<ClipRect> clip;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
};

class DrawList {
public:
    // Corners in order around the quad (e.g. top-left, top-right, bottom-right, bottom-left) with
    // their texture coordinates; `texture` null draws plain colour.
    void AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                 Color color);
    // An axis-aligned rectangle from `min` to `max`, the whole texture (or the uv range) stretched over it.
    void AddRect(const Texture* texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    // Any triangles; indices count from the first of `vertices`.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    // Later submissions are clipped to `clip` intersected with the clip in force; pop restores it.
    void PushClip(ClipRect clip);
    void PopClip();

    void Clear();
    bool empty() const { return batches_.empty(); }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

private:
    // The batch to append to: the last one when texture and clip match, else a new one.
    DrawBatch& BatchFor(const Texture* texture);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
    std::vector<ClipRect> clips_;
};

}  // namespace engine
