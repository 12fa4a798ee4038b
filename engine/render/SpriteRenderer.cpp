/*
 * Turns a sprite into one textured quad on screen, or into its box in world units. Both paths take
 * the sprite's four corners relative to its pivot, mirror them, and apply the object's transform;
 * Draw then goes on to screen pixels. Neither yields anything without a sprite or at zero alpha.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/OrthoView.h"
#include "engine/render/Sprite.h"

namespace engine {

DEFINE_COMPONENT(SpriteRenderer) {
    t.Inherit<Renderer>();
    t.Field("sprite", &SpriteRenderer::sprite_);
    t.Field("color", &SpriteRenderer::color_);
    t.Field("flipX", &SpriteRenderer::flipX_);
    t.Field("flipY", &SpriteRenderer::flipY_);
    t.Method("SetColor", &SpriteRenderer::SetColor);
}

void SpriteRenderer::Draw(DrawList& list, const OrthoView& view) const {
    if (!sprite_ || !sprite_->texture || color_.a <= 0) return;
    const Affine2& toWorld = transform().LocalToWorld();
    // Local points have the pivot at the origin, so changing a sign mirrors about the pivot. The
    // texture coordinates keep their order, which is what flips the picture.
    Vec2 mirror{flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f};
    std::array<Vec2, 4> corners;
    const Vec2 fractions[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < 4; ++i) {
        Vec2 local = sprite_->LocalPoint(fractions[i]);
        corners[i] = view.WorldToScreen(toWorld.Apply({local.x * mirror.x, local.y * mirror.y}));
    }
    list.AddQuad(sprite_->texture.get(), corners, sprite_->CornerUvs(), color_);
}

bool SpriteRenderer::WorldBounds(Vec2& min, Vec2& max) const {
    if (!sprite_ || color_.a <= 0) return false;
    const Affine2& toWorld = transform().LocalToWorld();
    const Vec2 fractions[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < 4; ++i) {
        Vec2 local = sprite_->LocalPoint(fractions[i]);
        Vec2 p = toWorld.Apply({flipX_ ? -local.x : local.x, flipY_ ? -local.y : local.y});
        // All four corners count because the transform may rotate: a unit square turned by 45
        // degrees needs a box about 1.41 wide.
        min = i == 0 ? p : Vec2{std::min(min.x, p.x), std::min(min.y, p.y)};
        max = i == 0 ? p : Vec2{std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return true;
}

}  // namespace engine
