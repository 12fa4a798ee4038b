/*
 * Collects quads and fans into one shared vertex and index list, offsetting each shape's indices
 * by the vertices already present.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

void UIMesh::Clear() {
    texture = nullptr;
    vertices.clear();
    indices.clear();
}

void UIMesh::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color) {
    int base = static_cast<int>(vertices.size());
    auto packed = Vertex::PackColor(color);
    for (size_t i = 0; i < 4; ++i) vertices.push_back({corners[i], packed, uvs[i]});
    // Two triangles share the diagonal from corner 0 to 2; a second quad gets 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void UIMesh::AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color color) {
    if (points.size() < 3) return;
    int base = static_cast<int>(vertices.size());
    auto packed = Vertex::PackColor(color);
    // Needs at least as many uvs as points.
    for (size_t i = 0; i < points.size(); ++i) vertices.push_back({points[i], packed, uvs[i]});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        for (int k : {0, i, i + 1}) indices.push_back(base + k);
}

}  // namespace engine
