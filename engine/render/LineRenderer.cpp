/*
 * Turns a list of points into a triangle strip of even width. Draw projects the points to screen
 * pixels, drops near duplicates, widens each one left into two vertices and hands the mesh to the
 * DrawList, while WorldBounds boxes the points in world units. Both reject a line without width or
 * alpha.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/OrthoView.h"

namespace engine {

DEFINE_COMPONENT(LineRenderer) {
    t.Inherit<Renderer>();
    t.Field("points", &LineRenderer::points_);
    t.Field("width", &LineRenderer::width_);
    t.Field("color", &LineRenderer::color_);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace_);
}

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 point) {
    if (index >= 0 && index < positionCount()) points_[static_cast<size_t>(index)] = point;
}

namespace {
Vec2 Normalized(Vec2 v) {
    float length = v.Length();
    return length > 0 ? v / length : Vec2{};
}
Vec2 LeftNormal(Vec2 from, Vec2 to) {
    Vec2 d = Normalized(to - from);
    return {-d.y, d.x};
}
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

bool LineRenderer::WorldBounds(Vec2& min, Vec2& max) const {
    if (width_ <= 0 || color_.a <= 0 || points_.empty()) return false;
    for (size_t i = 0; i < points_.size(); ++i) {
        Vec2 p = useWorldSpace_ ? points_[i].xy() : transform().TransformPoint(points_[i].xy());
        // The first point overwrites whatever the caller passed in, so min and max need no
        // starting values.
        min = i == 0 ? p : Vec2{std::min(min.x, p.x), std::min(min.y, p.y)};
        max = i == 0 ? p : Vec2{std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Vec2 half{width_ / 2, width_ / 2};
    min = min - half;
    max = max + half;
    return true;
}

void LineRenderer::Draw(DrawList& list, const OrthoView& view) const {
    if (width_ <= 0 || color_.a <= 0) return;
    std::vector<Vec2> screen;
    screen.reserve(points_.size());
    for (const Vec3& p : points_) {
        Vec2 world = useWorldSpace_ ? p.xy() : transform().TransformPoint(p.xy());
        Vec2 s = view.WorldToScreen(world);
        // A point within a thousandth of a pixel of the last kept one is dropped, because a
        // segment without length has no direction to take a normal from.
        if (screen.empty() || (s - screen.back()).Length() > 1e-3f) screen.push_back(s);
    }
    if (screen.size() < 2) return;

    // A mitred strip: one pair of vertices per point, so a translucent line never overlaps itself
    // at a joint. Very sharp joints are cut at twice the half width.
    float half = width_ * view.pixelsPerUnit() / 2;
    auto packed = Vertex::PackColor(color_);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (size_t i = 0; i < screen.size(); ++i) {
        Vec2 before = i > 0 ? LeftNormal(screen[i - 1], screen[i]) : LeftNormal(screen[i], screen[i + 1]);
        Vec2 after = i + 1 < screen.size() ? LeftNormal(screen[i], screen[i + 1]) : before;
        Vec2 miter = Normalized(before + after);
        float cosine = Dot(miter, before);
        // Dividing by the cosine keeps the edges parallel to their segments: at a right-angle turn
        // the cosine is about 0.71 and reach about 1.41 * half.
        float reach = cosine > 0.5f ? half / cosine : half * 2;
        // Where the line doubles straight back, the two normals cancel and leave no miter
        // direction, so the incoming segment's normal is used.
        if (miter == Vec2{}) miter = before, reach = half;
        vertices.push_back({screen[i] + miter * reach, packed, {}});
        vertices.push_back({screen[i] - miter * reach, packed, {}});
        if (i > 0) {
            int a = static_cast<int>(2 * i - 2);
            // Two triangles join the previous pair of vertices to this one: for i = 1 they are 0,
            // 1, 3 and 0, 3, 2.
            for (int k : {a, a + 1, a + 3, a, a + 3, a + 2}) indices.push_back(k);
        }
    }
    list.AddTriangles(nullptr, vertices, indices);
}

}  // namespace engine
