/*
 * Lays poses over a transform and a renderer or image, remembering what it last wrote. Binding
 * takes the present scale and alpha as rest values; each Apply then folds in whatever others
 * changed since and writes rest times pose. Position and rotation keep no rest value, as they are
 * only shifted by differences.
 */
#include "engine/anim/PoseTarget.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
constexpr const char* kVisualChild = "Visual";

// The rest value behind `current` when `applied` was the factor last put on it.
float Unapply(float current, float applied) { return applied != 0 ? current / applied : current; }
}  // namespace

void PoseTarget::BindWorld(GameObject& owner) {
    Transform* visual = owner.transform().Find(kVisualChild);
    Transform& moved = visual ? *visual : owner.transform();
    auto* sprite = moved.gameObject().GetComponent<SpriteRenderer>();
    Bind(moved, sprite ? sprite : owner.GetComponent<SpriteRenderer>(), nullptr, 1);
}

void PoseTarget::BindUi(GameObject& owner) {
    // Canvas units are sprite pixels, so one file serves world and UI pictures alike.
    Bind(owner.transform(), nullptr, owner.GetComponent<Image>(), Sprite::kPixelsPerUnit);
}

void PoseTarget::Bind(Transform& transform, SpriteRenderer* sprite, Image* image, float unitsPerWorldUnit) {
    transform_ = &transform;
    spriteRenderer_ = sprite;
    image_ = image;
    unit_ = unitsPerWorldUnit;
    // A neutral pose here makes the first Apply count from where the object stands now.
    applied_ = Pose{};
    restScale_ = writtenScale_ = transform.localScale();
    restAlpha_ = writtenAlpha_ = CurrentAlpha();
}

float PoseTarget::CurrentAlpha() const {
    if (SpriteRenderer* s = spriteRenderer_.get()) return s->color().a;
    if (Image* i = image_.get()) return i->color().a;
    return 1;
}

void PoseTarget::SetAlpha(float alpha) {
    if (SpriteRenderer* s = spriteRenderer_.get()) {
        Color c = s->color();
        c.a = alpha;
        s->SetColor(c);
    } else if (Image* i = image_.get()) {
        Color c = i->color();
        c.a = alpha;
        i->SetColor(c);
    }
}

void PoseTarget::SetSprite(const Sprite* sprite) {
    if (SpriteRenderer* s = spriteRenderer_.get()) s->SetSprite(sprite);
    else if (Image* i = image_.get()) i->SetSprite(sprite);
}

void PoseTarget::Apply(const Pose& pose) {
    if (Transform* t = transform_.get()) {
        // Adding only the change since the last pose keeps moves made by others: from offset 0.5
        // to 0.8 at unit 1, the object shifts by 0.3 from wherever it is.
        Vec2 move = (pose.offset - applied_.offset) * unit_;
        if (move.x != 0 || move.y != 0) t->SetLocalPosition(t->localPosition() + Vec3(move));
        if (float turn = pose.rotation - applied_.rotation; turn != 0) {
            Vec3 e = t->localEulerAngles();
            t->SetLocalEulerAngles({e.x, e.y, e.z + turn});
        }
        Vec3 s = t->localScale();
        // A scale other than the one last written was set elsewhere, so the pose is divided out to
        // get the new rest: 3 found under a pose scale of 2 gives 1.5.
        if (!(s == writtenScale_))
            restScale_ = {Unapply(s.x, applied_.scale.x), Unapply(s.y, applied_.scale.y), s.z};
        writtenScale_ = {restScale_.x * pose.scale.x, restScale_.y * pose.scale.y, restScale_.z};
        if (!(writtenScale_ == s)) t->SetLocalScale(writtenScale_);
    }
    if (spriteRenderer_ || image_) {
        float a = CurrentAlpha();
        // Recomputing only on a foreign change lets the rest alpha survive a pose alpha of 0, from
        // which it could not be divided back.
        if (a != writtenAlpha_) restAlpha_ = Unapply(a, applied_.alpha);
        writtenAlpha_ = restAlpha_ * pose.alpha;
        if (writtenAlpha_ != a) SetAlpha(writtenAlpha_);
        if (pose.sprite) SetSprite(pose.sprite);
    }
    applied_ = pose;
}

}  // namespace engine
