/*
 * Keeps a parent/child tree whose world matrices are worked out lazily. Setters store a local
 * value and call MarkDirty, which flags the subtree, bumps versions and tells listeners;
 * LocalToWorld rebuilds a stale matrix when next asked, fetching its parent's first. World-space
 * setters convert through the ancestors into local values. A transform without a parent is held in
 * the world's root list instead, so reparenting moves it between that list and a child list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TransformListener.h"
#include "engine/core/World.h"

namespace engine {

// Transform is built into every game object; content sets it through the object's "transform" block.
const ComponentType& Transform::StaticType() {
    static const ComponentType type{"Transform", nullptr, nullptr, {}, {}};
    return type;
}
void Transform::DescribeType(TypeBuilder<Transform>&) {}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetScaleFactor(float factor) {
    if (factor == scaleFactor_) return;
    scaleFactor_ = factor;
    MarkDirty();
}

void Transform::MarkDirty() {
    // Set before the listeners run, and on a parent before its children, so a listener reading
    // this transform's world position gets the new value.
    dirty_ = true;
    ++version_;
    for (TransformListener* l : listeners_) l->OnTransformChanged();
    for (Transform* c : children_) c->MarkDirty();
}

unsigned Transform::version() const { return version_; }

void Transform::AddListener(TransformListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void Transform::RemoveListener(TransformListener& listener) { std::erase(listeners_, &listener); }

const Affine2& Transform::LocalToWorld() const {
    if (dirty_) {
        Affine2 local = Affine2::TRS(localPosition_.xy(), localEuler_.z,
                                     {localScale_.x * scaleFactor_, localScale_.y * scaleFactor_});
        world_ = parent_ ? parent_->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    Vec2 p = LocalToWorld().Apply({0, 0});
    float z = localPosition_.z;
    // Depth simply adds up, untouched by rotation or scale: local z 2 under a parent at z 5 gives
    // 7.
    for (Transform* t = parent_; t; t = t->parent_) z += t->localPosition_.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = parent_->LocalToWorld().Inverse().Apply(p.xy());
    float z = p.z;
    for (Transform* t = parent_; t; t = t->parent_) z -= t->localPosition_.z;
    SetLocalPosition({local.x, local.y, z});
}

Vec3 Transform::eulerAngles() const {
    float z = localEuler_.z;
    for (Transform* t = parent_; t; t = t->parent_) z += t->localEuler_.z;
    // Wraps the sum into one turn: -50 under a parent at 20 sums to -30 and reads as 330.
    z = std::fmod(z, 360.0f);
    if (z < 0) z += 360.0f;
    return {localEuler_.x, localEuler_.y, z};
}

void Transform::SetEulerAngles(Vec3 e) {
    float parentZ = 0;
    for (Transform* t = parent_; t; t = t->parent_) parentZ += t->localEuler_.z;
    SetLocalEulerAngles({e.x, e.y, e.z - parentZ});
}

Vec3 Transform::lossyScale() const {
    Vec3 s{1, 1, 1};
    for (const Transform* t = this; t; t = t->parent_) {
        const float f = t->scaleFactor_;
        s = {s.x * t->localScale_.x * f, s.y * t->localScale_.y * f, s.z * t->localScale_.z * f};
    }
    return s;
}

void Transform::DetachFromParent() {
    if (parent_) {
        // Leaves the transform in neither list; SetParent must add it to one straight afterwards.
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        gameObject().world().RemoveRoot(gameObject());
    }
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
    // Refusing itself or a descendant keeps the tree free of cycles, which would make the ancestor
    // walks endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // World values are read while the old parent is still linked.
    Vec3 worldPos = position();
    Vec3 worldEuler = eulerAngles();
    Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);
    else
        gameObject().world().AddRoot(gameObject());
    if (keepWorldPosition) {
        // The own factor stays as it is, so the local scale alone keeps the drawn size.
        Vec3 ps = (parent ? parent->lossyScale() : Vec3{1, 1, 1}) * scaleFactor_;
        // World scale 6 under a parent scale of 2 with own factor 1.5 gives 6 / (2 * 1.5) = 2. An
        // axis with a zero divisor becomes 0.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0, ps.z != 0 ? worldScale.z / ps.z : 0};
        MarkDirty();
        SetEulerAngles(worldEuler);
        SetPosition(worldPos);
    } else {
        MarkDirty();
    }
    // Comes last because activation is worked out from the new parent.
    gameObject().world().OnParentChanged(gameObject());
}

// Takes one path part per pass, and the first child with that name wins. An empty path returns
// this transform; a missing part ends the walk with null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    const auto& roots = gameObject().world().roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after removal, when the list is one shorter: with three children, index 3 becomes 2,
    // the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
