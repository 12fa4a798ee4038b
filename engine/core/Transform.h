#pragma once
// Position, rotation and scale of a game object relative to its parent, and the parent/child tree.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TransformListener;

class Transform final : public Component {
    COMPONENT_TYPE(Transform)
public:
    Vec3 localPosition() const { return localPosition_; }
    Vec3 localEulerAngles() const { return localEuler_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalEulerAngles(Vec3 e);
    void SetLocalScale(Vec3 s);
    // A uniform factor drawn on top of the local scale. Nothing that drives the local scale (a
    // tween, an animation, layout) sees or undoes it: a held button's shrink lives here, so a pulse
    // on the same object cannot pull it back up.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // World values: rotation is about z only (the game is 2D); z of a position passes through.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    // The scale drawn: local scales and scale factors of this transform and its ancestors.
    Vec3 lossyScale() const;
    const Affine2& LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool keepWorldPosition = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
    // Direct child by name, or a slash path such as "Mouth/Teeth".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* other) const;

    // Bumped on every change of this transform or an ancestor; drawing and physics cache against it.
    unsigned version() const;
    // Listeners hear every change that bumps the version; each must leave before it is destroyed.
    void AddListener(TransformListener& listener);
    void RemoveListener(TransformListener& listener);

private:
    friend class World;
    void MarkDirty();
    void DetachFromParent();

    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    float scaleFactor_ = 1;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<TransformListener*> listeners_;
    mutable Affine2 world_{};
    mutable bool dirty_ = true;
    mutable unsigned version_ = 1;
};

}  // namespace engine
