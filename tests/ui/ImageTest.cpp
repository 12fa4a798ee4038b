/*
 * Checks the triangles an Image makes for its sprite, mainly when only part of it is filled.
 * Meshes are taken straight from Populate with a given rectangle, without building a frame, and
 * then measured: Area adds up the triangles and Bounds finds the box around them. The two work
 * together, since a half-filled image must have half the area as well as the box of the expected
 * half.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UIFixture.h"
#include "engine/render/Sprite.h"

namespace engine::test {
namespace {

// Sums half the cross product of two edges of each triangle. The absolute value makes the winding
// irrelevant, but overlapping triangles count twice, so an overlap shows up as too large an area.
// A mesh without indices gives 0.
float Area(const UIMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 a = mesh.vertices[size_t(mesh.indices[i])].position, b = mesh.vertices[size_t(mesh.indices[i + 1])].position,
             c = mesh.vertices[size_t(mesh.indices[i + 2])].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Needs at least one vertex: with none, the box stays at its inverted starting limits.
Rect Bounds(const UIMesh& mesh) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vertex& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect::MinMax(lo, hi);
}

class ImageGeometry : public UIFixture {
protected:
    ImageGeometry() {
        sprite = Sprite::FromTexture("bar", std::make_shared<Texture>(400, 200, std::vector<uint8_t>(400 * 200 * 4, 255)));
        image = MakeImage("Bar", MakeCanvas(), {0, 0}, {200, 100});
        image->SetSprite(sprite.get());
    }
    UIMesh Mesh() const {
        UIMesh mesh;
        image->Populate(mesh, rect, {1, 1, 1, 1}, 1);
        return mesh;
    }

    std::unique_ptr<Sprite> sprite;
    Image* image = nullptr;
    // Centred on the origin with y pointing up, so a half-fill ends on one of the axes.
    const Rect rect{-100, -50, 200, 100};
};

TEST_F(ImageGeometry, FilledHalfwayCoversTheHalfOnTheOriginsSide) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        Rect covered;
    };
    // Radial origins are numbered, with 0 at the bottom, 2 at the top and 3 on the left. Clockwise
    // from the bottom the sweep first passes the left side, so half a turn covers x from -100 to
    // 0; counter-clockwise it covers the right half.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, Image::kLeft, true, {-100, -50, 100, 100}},
        {"horizontal from the right", FillMethod::Horizontal, Image::kRight, true, {0, -50, 100, 100}},
        {"vertical from the bottom", FillMethod::Vertical, Image::kBottom, true, {-100, -50, 200, 50}},
        {"vertical from the top", FillMethod::Vertical, Image::kTop, true, {-100, 0, 200, 50}},
        {"radial from the bottom, clockwise", FillMethod::Radial360, 0, true, {-100, -50, 100, 100}},
        {"radial from the bottom, counter-clockwise", FillMethod::Radial360, 0, false, {0, -50, 100, 100}},
        {"radial from the left, clockwise", FillMethod::Radial360, 3, true, {-100, 0, 200, 50}},
        {"radial from the top, clockwise", FillMethod::Radial360, 2, true, {0, -50, 100, 100}},
    };
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.5f);
    for (const auto& c : cases) {
        // Method, origin and direction are all set for every case, so nothing carries over from
        // the one before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        UIMesh mesh = Mesh();
        EXPECT_NEAR(Area(mesh), 200 * 100 / 2, 1e-2) << c.name;
        Rect b = Bounds(mesh);
        EXPECT_NEAR(b.x, c.covered.x, 1e-3) << c.name;
        EXPECT_NEAR(b.y, c.covered.y, 1e-3) << c.name;
        EXPECT_NEAR(b.width, c.covered.width, 1e-3) << c.name;
        EXPECT_NEAR(b.height, c.covered.height, 1e-3) << c.name;
    }
}

TEST_F(ImageGeometry, TextureCoordinatesFollowTheFill) {
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.5f);
    // The loop keeps the temporary mesh alive while it runs. Texture coordinates must follow
    // position and not stretch over the filled part: a vertex at x 0 has u 0.5, and the top edge,
    // y 50, has v 0.
    for (const Vertex& v : Mesh().vertices) {
        EXPECT_NEAR(v.uv.x, (v.position.x + 100) / 200 * 1, 1e-5);
        EXPECT_NEAR(v.uv.y, 1 - (v.position.y + 50) / 100, 1e-5) << "v runs down the texture";
    }
}

TEST_F(ImageGeometry, RadialFillsSweepThroughTheCorners) {
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    // Each eighth of a turn reaches the next corner or edge middle, an eighth of the area.
    const float amounts[] = {0, 0.125f, 0.25f, 0.625f, 0.875f, 1};
    // On this 200 x 100 rectangle the triangle from the centre to the middle of the bottom edge
    // and on to a corner has the area 100 x 50 / 2 = 2500, an eighth of 20000. Amount 0 must give
    // no area and 1 the full rectangle.
    for (float amount : amounts) {
        image->SetFillAmount(amount);
        EXPECT_NEAR(Area(Mesh()), 20000 * amount, 1e-1) << amount;
    }
}

TEST_F(ImageGeometry, NativeSizeAndPreservedAspect) {
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), (Vec2{200, 100})) << "sprite pixels are canvas units";
    image->SetPreserveAspect(true);
    UIMesh mesh;
    image->Populate(mesh, {0, 0, 400, 400}, {1, 1, 1, 1}, 1);
    Rect b = Bounds(mesh);
    // The sprite is twice as wide as high, so in a 400 x 400 rectangle it keeps the full width,
    // becomes 200 high and is centred with 100 free below and above.
    EXPECT_EQ(b, (Rect{0, 100, 400, 200}));
}

}  // namespace
}  // namespace engine::test
