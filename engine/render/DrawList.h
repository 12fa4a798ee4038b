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

// A place in a draw list: a batch and an index into that batch's indices.
struct DrawPosition {
    size_t batch = 0;
    int index = 0;
    bool operator==(const DrawPosition&) const = default;
};

struct DrawBatch {
    const Texture* texture = nullptr;  // null: plain colour
    uint64_t textureId = 0;            // tells a texture from a later one made at the same address
    std::optional<ClipRect> clip;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
    bool operator==(const DrawBatch&) const = default;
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
    // Where drawing `area` may start: at the last opaque rectangle that covers all of it (a
    // full-screen picture hides whatever was drawn before, the clear included); none when no such
    // rectangle is drawn.
    std::optional<DrawPosition> FirstVisible(const ClipRect& area) const;
    // Where on a width x height screen this list's picture may differ from `earlier`'s: rectangles in
    // whole pixels around the triangles that differ, old and new, those near each other merged, at
    // most kMaxChangedAreas; none when nothing on the screen changed. Batches that line up (same
    // texture and clip, from either end) are compared triangle by triangle; of the others every
    // triangle counts.
    std::vector<ClipRect> ChangedAreas(const DrawList& earlier, float width, float height) const;
    static constexpr size_t kMaxChangedAreas = 6;

    // The same triangles, colours and textures: the same picture. The textures are not touched, so
    // a list may be compared after its textures are gone.
    bool operator==(const DrawList& o) const {
        return batches_ == o.batches_ && indices_ == o.indices_ && vertices_ == o.vertices_;
    }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

private:
    // The batch to append to: the last one when texture and clip match, else a new one.
    DrawBatch& BatchFor(const Texture* texture);
    // Remembers an unclipped, axis-aligned rectangle of full alpha about to be added at index `at` of
    // the last batch, for FirstVisible.
    void NoteOpaqueRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices, int at);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
    std::vector<ClipRect> clips_;
    struct OpaqueRect {
        DrawPosition at;
        Vec2 min, max;
        const Texture* texture;  // opaque if this is, or plain colour when none
    };
    std::vector<OpaqueRect> opaqueRects_;  // unclipped, axis-aligned, fully coloured quads in draw order
};

}  // namespace engine
