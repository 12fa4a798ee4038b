/*
 * Runs the spray's two jobs from one sensor: touched germs are told to start or stop taking
 * damage, and the mouth collider starts or stops a chain of fill ticks. Picking up and dropping
 * switch the jet, sound and animation together. Completion depends on the germ list alone; a full
 * mouth merely ends the filling.
 */
#include "game/mouth/rinse/WaterSpray.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/mouth/rinse/Bacteria.h"
#include "game/mouth/rinse/Water.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(WaterSpray) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &WaterSpray::_anim);
    t.Field("_water", &WaterSpray::_water);
    t.Field("_listBacteria", &WaterSpray::_listBacteria);
    t.Field("_waterMouth", &WaterSpray::_waterMouth);
}

void WaterSpray::Awake() {
    InstrumentsController::Awake();
    // The jet stays off until OnPicked turns it on through HandleAnim.
    if (engine::GameObject* jet = _water.get()) jet->SetActive(false);
}

void WaterSpray::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (obj->CompareTag(WorksOn().tag))
        if (auto* germ = obj->GetComponent<Bacteria>()) {
            if (isGet)
                germ->GetDame(this);
            else
                germ->DiscardGetDame();
        }
    if (obj->CompareTag("MouthCollider")) {
        if (isGet)
            TakeWaterInMouth();
        else
            DiscardTakeWater();
    }
}

void WaterSpray::HandleAnim(bool isAction) {
    AudioManager* audio = AudioManager::Instance();
    if (isAction)
        audio->PlaySfxSound(Configs::SOUND_INDEX::WATER_TOOTHPICK, 1);
    else
        audio->StopSfxSound();
    if (engine::GameObject* jet = _water.get()) jet->SetActive(isAction);
    PlayWorkingAnim(_anim.get(), isAction);
}

void WaterSpray::OnDropped() {
    // Filling stops with the drop itself, without waiting for a sensor exit.
    DiscardTakeWater();
    HandleAnim(false);
}

void WaterSpray::TakeWaterInMouth() {
    DiscardTakeWater();
    _takeWater = StartCoroutine(TakeWater());
}

void WaterSpray::DiscardTakeWater() {
    _takeWater.Stop();
    _takeWater = {};
}

engine::Routine WaterSpray::TakeWater() {
    // The wait comes before the tick, so a touch shorter than 0.15 s adds no water.
    co_await engine::WaitForSeconds(0.15);
    Water* water = _waterMouth.get();
    if (!water) co_return;
    water->SprayWaterInMouth();
    // Back over a mouth that is already full, one more tick runs and the chain ends here.
    if (!water->GetFullWater()) _takeWater = StartCoroutine(TakeWater());
}

void WaterSpray::HandleBacteria(Bacteria* bacteria) { _listBacteria.Treat(bacteria, Room(), 0.4f); }

void WaterSpray::OnStepStart() {
    engine::Transform* germs = Room().Part(PatientPart::Germs);
    if (!germs) return;
    // Children without a Bacteria component are passed over, so the part may hold other objects
    // too.
    for (engine::Transform* child : germs->children())
        if (auto* germ = child->gameObject().GetComponent<Bacteria>()) {
            germ->ShowAnim(true);
            germ->BacteriaMoving();
        }
}
