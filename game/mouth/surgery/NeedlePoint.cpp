/*
 * Counts the doses a point receives and pulses its marker while it waits. Needle::WorkTick feeds
 * it through GetMedical; the tenth dose runs DoneNeedle, which hides the marker and reports to the
 * needle that last touched the point.
 */
#include "game/mouth/surgery/NeedlePoint.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/mouth/surgery/Needle.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(NeedlePoint) {
    t.Field("_needleImg", &NeedlePoint::_needleImg);
    t.Field("_isSurgery", &NeedlePoint::_isSurgery);
}

void NeedlePoint::Awake() {
    // The starting scale is saved before a pulse can change it; both the pulse and the hiding
    // return to it.
    if (engine::Transform* marker = _needleImg.get()) _defaultScale = marker->localScale();
    ShowEffect(_isSurgery);
}

void NeedlePoint::ShowEffect(bool isShow) {
    engine::Transform* marker = _needleImg.get();
    if (!marker) return;
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    if (isShow) {
        marker->gameObject().SetActive(true);
        // Shown twice, it still pulses once.
        _sequence.Kill();
        Pulse();
        return;
    }
    _sequence.Kill();
    tweens.Kill(marker);
    // Restored after the kills, since a tween still running would overwrite it.
    marker->SetLocalScale(_defaultScale);
    marker->gameObject().SetActive(false);
}

void NeedlePoint::Pulse() {
    engine::Transform* marker = _needleImg.get();
    if (!marker) return;
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    _sequence.Append(engine::DOScale(tweens, *marker, _defaultScale * 1.6f, 0.3f));
    _sequence.Append(engine::DOScale(tweens, *marker, _defaultScale, 0.2f));
    // A cycle lasts 0.3 + 0.2 = 0.5 s and starts the next one itself, until the point is done.
    _sequence.OnComplete([this] {
        if (!_isDone) Pulse();
    });
}

void NeedlePoint::GetMedical() {
    _percent -= kDose;
    if (_percent <= 0 && !_isDone) DoneNeedle();
}

void NeedlePoint::DoneNeedle() {
    Room().ShowDoneStepEffect(transform().position(), 1);
    _isDone = true;
    _sequence.Kill();
    ShowEffect(false);
    if (Needle* needle = _needle.get()) {
        needle->HandleNeedlePoint(this);
        needle->HandleToothSurgery();
    }
}
