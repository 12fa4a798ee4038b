/*
 * Gives a bad tooth its two motions: rocking in the gum and gliding into the tray. The pliers
 * start both, and _pliers lets the finished glide ask whether another tooth is already held.
 */
#include "game/teeth/extraction/BadTooth.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/procedure/TreatmentRoom.h"
#include "game/teeth/extraction/Pliers.h"

DEFINE_COMPONENT(BadTooth) {
    t.Inherit<ToothController>();
    t.Field("_pulledSprite", &BadTooth::_pulledSprite);
}

std::string BadTooth::ContentFault() const {
    return KindFault(Configs::TOOTH_TYPE::BAD);
}

void BadTooth::FlyToTrashTray() {
    _isDone = true;
    // With its collider off, the tooth can no longer be touched on its way or in the tray.
    if (auto* area = GetComponent<engine::CircleCollider2D>()) area->SetEnabled(false);
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    // The target is the parent's origin, so the tooth must already be a child of the tray when
    // this runs.
    engine::DOLocalMove(tweens, transform(), {0, 0, 0}, 0.7f).OnComplete([this] {
        Pliers* pliers = _pliers.get();
        if (pliers && pliers->GetCurrentBadTooth()) return;  // the next tooth is on its way: the tray stays
        Room().ShowTrashTray(false);
    });
}

void BadTooth::Wobble(bool isOn) {
    // The rest angle is restored before it is read again below; otherwise a restart in mid-swing
    // would take the tilt for the new rest. Calling with false on a resting tooth changes nothing.
    if (_isWobbling) {
        _wobble.Kill();
        engine::Vec3 e = transform().localEulerAngles();
        transform().SetLocalEulerAngles({e.x, e.y, _restAngle});
    }
    _isWobbling = isOn;
    if (!isOn) return;
    _restAngle = transform().localEulerAngles().z;
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _wobble = tweens.NewSequence();
    _wobble.SetTarget(this);
    // Side to side in step with the pliers' one-second rocking.
    for (float angle : {7.0f, -7.0f, 7.0f, -7.0f})
        _wobble.Append(engine::DOLocalRotate(tweens, transform(), _restAngle + angle, 0.25f).SetEase(engine::Ease::InOutSine));
    _wobble.OnComplete([this] { Wobble(false); });
}
