#pragma once
// A picture to draw: a region of a texture, its size in sprite pixels (100 make one world unit) and
// its pivot. Content names sprites by path below content/sprites/ ("teeth/tooth" is
// content/sprites/teeth/tooth.png, baked from SVG at the zoom content/sprites/bake.json gives its
// path, twice the sprite size when it lists none); the sprite's size is the PNG's divided by that
// zoom, so baking a picture finer or coarser never moves the layout (a run at a finer picture
// density, see ArtDensity, reads content/sprites@1.5x/ at 1.5 times the zoom). Pivots come from
// content/sprites/pivots.json ({"teeth/tooth": [px, py]}, fractions from the bottom-left corner),
// the centre when not listed.
//
//     const Sprite* tooth = Resources::Get().Load<Sprite>("teeth/tooth", &error);
#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    static constexpr float kPixelsPerUnit = 100;
    // Texture pixels per sprite pixel in baked world art: a world unit is drawn about 200 pixels
    // high on the 1080 x 1920 reference screen.
    static constexpr float kTexelsPerPixel = 2;

    std::string name;
    std::shared_ptr<const Texture> texture;
    Vec2 uvMin{0, 0}, uvMax{1, 1};  // the region of the texture, v = 0 at its top row
    Vec2 size;                      // sprite pixels
    Vec2 pivot{0.5f, 0.5f};         // fraction of the size from the bottom-left corner

    Vec2 worldSize() const { return size / kPixelsPerUnit; }
    // Local position in world units, pivot at the origin, of a point given as a fraction of the
    // size from the bottom-left corner: {0, 0} is the bottom-left corner, {1, 1} the top-right.
    Vec2 LocalPoint(Vec2 fraction) const;
    // Texture coordinates of the corners: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> CornerUvs() const;

    // A sprite over a whole texture made at `texelsPerPixel` texture pixels per sprite pixel.
    static std::unique_ptr<Sprite> FromTexture(std::string name, std::shared_ptr<const Texture> texture,
                                               Vec2 pivot = {0.5f, 0.5f}, float texelsPerPixel = kTexelsPerPixel);
};

template <>
struct AssetTraits<Sprite> {
    static constexpr const char* kKind = "sprite";
    // A missing or undecodable PNG fails with one line naming the file.
    static std::unique_ptr<Sprite> Load(Resources& resources, const std::string& path, std::string& error);
};

}  // namespace engine
