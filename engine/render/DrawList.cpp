/*
 * Appends triangles to shared vertex and index arrays, opening a new batch when texture or clip
 * changes, and later tells which drawing can be skipped and which parts of the screen differ
 * between two lists. A submission goes through BatchFor, then NoteOpaqueRect, and only then grows
 * the arrays, because both record positions from the counts before the new data. FirstVisible
 * reads the rectangles noted that way. ChangedAreas pairs the batches of two lists and feeds
 * differing triangles to ChangedRects, which merges their boxes into a few rectangles.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Redrawing one more rectangle costs a pass over the batches: two rectangles closer than about
// this many pixels of waste are redrawn as one.
constexpr float kMergeSlack = 64 * 64;

float AreaOf(const ClipRect& r) { return (r.max.x - r.min.x) * (r.max.y - r.min.y); }

ClipRect UnionOf(const ClipRect& a, const ClipRect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)}, {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// How many more pixels one rectangle around both draws than the two apart.
float MergeWaste(const ClipRect& a, const ClipRect& b) { return AreaOf(UnionOf(a, b)) - AreaOf(a) - AreaOf(b); }

// Rectangles of a screen that must be drawn again, grown one changed triangle at a time.
class ChangedRects {
public:
    ChangedRects(float width, float height) : width_(width), height_(height) {}

    // A triangle in its batch's clip: out to whole pixels with one to spare, so that rounding in the
    // rasterizer stays inside.
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const std::optional<ClipRect>& clip) {
        ClipRect box{{std::min({a.position.x, b.position.x, c.position.x}), std::min({a.position.y, b.position.y, c.position.y})},
                     {std::max({a.position.x, b.position.x, c.position.x}), std::max({a.position.y, b.position.y, c.position.y})}};
        box.min = {std::floor(box.min.x) - 1, std::floor(box.min.y) - 1};
        box.max = {std::ceil(box.max.x) + 1, std::ceil(box.max.y) + 1};
        // Without a clip the screen is the limit; a clip may reach past the screen, so the lines
        // below clamp to both.
        ClipRect limit = clip.value_or(ClipRect{{0, 0}, {width_, height_}});
        box.min = {std::max({box.min.x, limit.min.x, 0.0f}), std::max({box.min.y, limit.min.y, 0.0f})};
        box.max = {std::min({box.max.x, limit.max.x, width_}), std::min({box.max.y, limit.max.y, height_})};
        // Clip edges can be fractional, so the clamped box is rounded outward again: a clip from
        // 10.4 to 20.2 gives 10 to 21.
        box.min = {std::floor(box.min.x), std::floor(box.min.y)};
        box.max = {std::ceil(box.max.x), std::ceil(box.max.y)};
        // Nothing is left of a triangle wholly outside its clip or the screen.
        if (box.min.x >= box.max.x || box.min.y >= box.max.y) return;
        for (auto it = rects_.begin(); it != rects_.end();) {
            // Two 10 x 10 boxes 90 pixels apart in a row waste 1100 - 200 = 900 and merge; set
            // diagonally, 100 apart in x and y, they waste 12100 - 200 = 11900 and stay apart.
            // Overlapping boxes can give a negative waste, which merges too.
            if (MergeWaste(*it, box) > kMergeSlack) {
                ++it;
                continue;
            }
            box = UnionOf(*it, box);
            rects_.erase(it);
            // Starting over ends, since each merge removes one rectangle.
            it = rects_.begin();  // the grown box may now reach others
        }
        rects_.push_back(box);
    }

    // At most `count` rectangles: the pairs that waste least merged.
    std::vector<ClipRect> Take(size_t count) {
        // `count` must be at least 1, so that the loop body always has two rectangles to pair.
        while (rects_.size() > count) {
            size_t best = 0, other = 1;
            for (size_t i = 0; i < rects_.size(); ++i)
                for (size_t j = i + 1; j < rects_.size(); ++j)
                    if (MergeWaste(rects_[i], rects_[j]) < MergeWaste(rects_[best], rects_[other])) best = i, other = j;
            // `other` is always the higher index, so erasing it leaves `best` in place.
            rects_[best] = UnionOf(rects_[best], rects_[other]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(other));
        }
        // Moves the rectangles out, so this is the last call on the object.
        return std::move(rects_);
    }

private:
    float width_, height_;
    std::vector<ClipRect> rects_;
};

// Compares ids and never follows the texture pointers, since an earlier list's textures may be
// gone.
bool SameKind(const DrawBatch& a, const DrawBatch& b) { return a.textureId == b.textureId && a.clip == b.clip; }
}  // namespace

DrawBatch& DrawList::BatchFor(const Texture* texture) {
    std::optional<ClipRect> clip;
    if (!clips_.empty()) clip = clips_.back();
    // Only the last batch is a candidate, which keeps the draw order: textures A, B, A make three
    // batches, not two.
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
    // Indices count from the batch's first vertex, so the second quad of a batch gets 4, 5, 6, 4,
    // 6, 7.
    int base = batch.vertexCount;
    auto packed = Vertex::PackColor(color);
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < 4; ++i) quad[i] = {corners[i], packed, uvs[i]};
    static constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
    // Must run before indexCount grows: the count is still the place of this quad's first index,
    // where drawing may later start.
    NoteOpaqueRect(texture, quad, kQuadIndices, batch.indexCount);
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    for (int i : kQuadIndices) indices_.push_back(base + i);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

void DrawList::NoteOpaqueRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              int at) {
    // Under any clip the rectangle might show only in part, so it is not noted.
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
        // Half the cross product is a triangle's area; the absolute value accepts either winding.
        filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    float box = (hi.x - lo.x) * (hi.y - lo.y);
    // A 540 x 480 rectangle has two triangles of 129600, together its box of 259200; the tolerance
    // of one part in 10000 absorbs float rounding. A box without area is dropped. BatchFor has
    // already run, so the last batch is the one being filled.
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
        // Disjoint clips become an empty one instead of an inverted one: x from 150 to 200 inside
        // 0 to 100 gives min 150 and max 100, raised to 150.
        clip.max = {std::max(clip.max.x, clip.min.x), std::max(clip.max.y, clip.min.y)};
    }
    clips_.push_back(clip);
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Dropping the clips too keeps a push without its pop from clipping the next frame.
void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    opaqueRects_.clear();
}

// Searches from the last rectangle drawn back to the first. It asks the textures themselves, so
// they must still be alive, unlike for ChangedAreas.
std::optional<DrawPosition> DrawList::FirstVisible(const ClipRect& area) const {
    for (auto it = opaqueRects_.rbegin(); it != opaqueRects_.rend(); ++it)
        // Whether a picture is opaque takes decoding it: asked only of the topmost ones that cover the
        // area, so that pictures hidden under them are never decoded.
        if (it->min.x <= area.min.x && it->min.y <= area.min.y && it->max.x >= area.max.x &&
            it->max.y >= area.max.y && (!it->texture || it->texture->opaque()))
            return it->at;
    return std::nullopt;
}

std::vector<ClipRect> DrawList::ChangedAreas(const DrawList& earlier, float width, float height) const {
    auto vertexAt = [](const DrawList& list, const DrawBatch& batch, int index) -> const Vertex& {
        // Both steps are relative to the batch, so a batch that merely moved within the arrays
        // still compares equal.
        int vertex = list.indices_[static_cast<size_t>(batch.firstIndex + index)];
        return list.vertices_[static_cast<size_t>(batch.firstVertex + vertex)];
    };
    ChangedRects changed(width, height);
    auto addTriangle = [&](const DrawList& list, const DrawBatch& batch, int t) {
        changed.AddTriangle(vertexAt(list, batch, t), vertexAt(list, batch, t + 1), vertexAt(list, batch, t + 2), batch.clip);
    };
    auto addBatch = [&](const DrawList& list, const DrawBatch& batch) {
        for (int t = 0; t + 2 < batch.indexCount; t += 3) addTriangle(list, batch, t);
    };
    // Two batches of one texture and clip: the triangles that differ, in their old and new places.
    auto addDifferences = [&](const DrawBatch& now, const DrawBatch& before) {
        // With different counts the triangles no longer pair up by position, so both batches count
        // whole.
        if (now.indexCount != before.indexCount || now.vertexCount != before.vertexCount) {
            addBatch(*this, now);
            addBatch(earlier, before);
            return;
        }
        for (int t = 0; t + 2 < now.indexCount; t += 3) {
            bool same = true;
            for (int k = 0; k < 3 && same; ++k)
                same = indices_[static_cast<size_t>(now.firstIndex + t + k)] ==
                           earlier.indices_[static_cast<size_t>(before.firstIndex + t + k)] &&
                       vertexAt(*this, now, t + k) == vertexAt(earlier, before, t + k);
            if (same) continue;
            // The new place must be drawn and the old one must be repainted with what now shows
            // there.
            addTriangle(*this, now, t);
            addTriangle(earlier, before, t);
        }
    };

    const size_t count = batches_.size(), earlierCount = earlier.batches_.size();
    // Matching from both ends confines an insertion to the middle: A B C D after A B X C D gives
    // front 2 and back 2, leaving only X to count whole.
    size_t front = 0, back = 0;
    while (front < std::min(count, earlierCount) && SameKind(batches_[front], earlier.batches_[front])) ++front;
    // Subtracting `front` keeps a batch from being matched from both ends: for A A against A,
    // front is 1 and back stays 0.
    while (back < std::min(count, earlierCount) - front &&
           SameKind(batches_[count - 1 - back], earlier.batches_[earlierCount - 1 - back]))
        ++back;
    for (size_t b = 0; b < front; ++b) addDifferences(batches_[b], earlier.batches_[b]);
    for (size_t b = 0; b < back; ++b) addDifferences(batches_[count - 1 - b], earlier.batches_[earlierCount - 1 - b]);
    // What lies between the matched ends has no partner: new batches count where they appear, old
    // ones where they vanished.
    for (size_t b = front; b < count - back; ++b) addBatch(*this, batches_[b]);
    for (size_t b = front; b < earlierCount - back; ++b) addBatch(earlier, earlier.batches_[b]);
    return changed.Take(kMaxChangedAreas);
}

}  // namespace engine
