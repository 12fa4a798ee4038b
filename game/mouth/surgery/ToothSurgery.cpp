/*
 * Keeps the state of the surgery and shows its pictures as it advances. The needle calls Step1
 * when its list is complete, the knife calls Step2 and Step3 for its strokes, and
 * Knife::ReceiveSensor reads _state to tell which stroke is due. Step3 starts a one-second effect
 * and then settles the end of the knife's step.
 */
#include "game/mouth/surgery/ToothSurgery.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/mouth/surgery/Knife.h"
#include "game/procedure/TreatmentRoom.h"

using STATE = Configs::TOOTH_SURGERY_STATE;

DEFINE_COMPONENT(ToothSurgery) {
    t.Field("_incisionTut", &ToothSurgery::_incisionTut);
    t.Field("_listIncision", &ToothSurgery::_listIncision);
    t.Field("_pus", &ToothSurgery::_pus);
    t.Field("_bump", &ToothSurgery::_bump);
    t.Field("_incision", &ToothSurgery::_incision);
    t.Field("_knifeInstrument", &ToothSurgery::_knifeInstrument);
}

void ToothSurgery::InitStep() { _state = STATE::NEEDLE; }

void ToothSurgery::Step1() {
    _state = STATE::FIRST_SURGERY;
    if (engine::SpriteRenderer* guide = _incisionTut.get()) guide->gameObject().SetActive(true);
}

void ToothSurgery::Step2() {
    ShowIncision(0);
    _state = STATE::SECOND_SURGERY;
}

void ToothSurgery::Step3() {
    ShowIncision(1);
    if (engine::SpriteRenderer* guide = _incisionTut.get()) guide->gameObject().SetActive(false);
    SurgeryEffect();
}

void ToothSurgery::ShowIncision(size_t stroke) {
    engine::SpriteRenderer* cut = _incision.get();
    if (!cut) return;
    cut->gameObject().SetActive(true);
    // With no picture for this stroke in the list, the previous sprite stays.
    if (stroke < _listIncision.size()) cut->SetSprite(_listIncision[stroke]);
}

void ToothSurgery::SurgeryEffect() {
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    engine::Transform* pus = _pus.get();
    if (pus) {
        pus->gameObject().SetActive(true);
        // The pus starts from zero so the tween below can grow it to full size.
        pus->SetLocalScale({0, 0, 0});
    }
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    if (engine::Transform* bump = _bump.get()) {
        // The tweens are inserted at time 0, so the bump shrinks and fades while the pus grows.
        _sequence.Insert(0, engine::DOScale(tweens, *bump, 0.0f, 1));
        if (auto* look = bump->gameObject().GetComponent<engine::SpriteRenderer>())
            _sequence.Insert(0, engine::DOFade(tweens, *look, 0, 1));
    }
    if (pus) _sequence.Insert(0, engine::DOScale(tweens, *pus, engine::Vec3{1, 1, 1}, 1));

    Knife* knife = _knifeInstrument.get();
    if (!knife) return;
    // A knife already back on the tray ends the step at once; otherwise it is only marked done.
    if (knife->_isOnTray) {
        Room().DoneSmallStep();
    } else {
        knife->_isDone = true;
    }
}
