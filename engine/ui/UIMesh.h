#pragma once
// The triangles one graphic draws, in its own rect's space, from one texture; the canvas drawer
// maps them to the screen.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

struct UIMesh {
    const Texture* texture = nullptr;  // null: plain colour
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    // Corners in order around the quad.
    void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color);
    // A convex polygon drawn as a fan from its first point.
    void AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color color);
};

}  // namespace engine
