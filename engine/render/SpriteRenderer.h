#pragma once
// Draws a sprite at its object's transform, tinted by `color` (alpha included), mirrored about the
// pivot by flipX / flipY. Content fields: sprite, color, flipX, flipY, sortingLayerName, sortingOrder;
// "SetColor" can be called by name with a colour (a button's onClick).
//
//     { "type": "SpriteRenderer", "sprite": "teeth/tooth", "color": "#ffffffcc", "sortingLayerName": "Tooth" }
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

class SpriteRenderer final : public Renderer {
    COMPONENT_TYPE(SpriteRenderer)
public:
    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    void Draw(DrawList& list, const OrthoView& view) const override;
    bool WorldBounds(Vec2& min, Vec2& max) const override;

private:
    const Sprite* sprite_ = nullptr;
    Color color_{};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
