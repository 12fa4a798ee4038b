#pragma once
// Puts an animation's pose on a picture: the transform it moves and the sprite renderer or image
// whose alpha and sprite it sets. The pose is laid over the rest pose: moves, turns, scalings and
// fades that others make meanwhile (a drag, a tween) become the new rest instead of being undone.
#include "engine/anim/Pose.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Image;
class SpriteRenderer;
class Transform;

class PoseTarget {
public:
    // A world picture: the object's child "Visual" when it has one, else the object itself, and the
    // SpriteRenderer on that (or, failing it, on the object).
    void BindWorld(GameObject& owner);
    // A UI picture: the object's own Transform and Image; offsets become canvas units.
    void BindUi(GameObject& owner);

    SpriteRenderer* spriteRenderer() const { return spriteRenderer_.get(); }

    void Apply(const Pose& pose);
    // Back to the rest pose (the sprite stays as the last frame left it).
    void Release() { Apply(Pose{}); }

private:
    void Bind(Transform& transform, SpriteRenderer* sprite, Image* image, float unitsPerWorldUnit);
    float CurrentAlpha() const;
    void SetAlpha(float alpha);
    void SetSprite(const Sprite* sprite);

    Ref<Transform> transform_;
    Ref<SpriteRenderer> spriteRenderer_;
    Ref<Image> image_;
    float unit_ = 1;
    Pose applied_;        // the pose last put on
    Vec3 restScale_{1, 1, 1};
    Vec3 writtenScale_{1, 1, 1};
    float restAlpha_ = 1;
    float writtenAlpha_ = 1;
};

}  // namespace engine
