/*
 * Drains the mouth while the tube touches the water, through a coroutine that does one tick and
 * then starts its successor. Contact begins the chain; leaving the water, dropping the tube or a
 * drained mouth ends it. The drained flag lives in Water, and completion is read from there.
 */
#include "game/mouth/rinse/WaterExtraction.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/mouth/rinse/Water.h"

DEFINE_COMPONENT(WaterExtraction) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &WaterExtraction::_anim);
    t.Field("_waterMouth", &WaterExtraction::_waterMouth);
}

bool WaterExtraction::IsComplete() const {
    const Water* water = _waterMouth.get();
    return water && water->GetExtractionDone();
}

void WaterExtraction::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!obj->CompareTag(WorksOn().tag)) return;
    AudioManager* audio = AudioManager::Instance();
    // Contact with a mouth already drained takes the else branch, which silences the machine.
    if (isGet && !IsComplete()) {
        audio->PlaySfxSound(Configs::SOUND_INDEX::DRAIN_MACHINE, 1);
        ExtractionWater();
    } else {
        audio->StopSfxSound();
        DiscardExtraction();
    }
}

void WaterExtraction::OnDropped() {
    DiscardExtraction();
    HandleAnim(false);
}

void WaterExtraction::ExtractionWater() {
    // A waiting tick is stopped first, so repeated contacts cannot run two chains side by side and
    // drain faster.
    DiscardExtraction();
    _extractionWater = StartCoroutine(Extraction());
}

void WaterExtraction::DiscardExtraction() {
    _extractionWater.Stop();
    _extractionWater = {};
}

engine::Routine WaterExtraction::Extraction() {
    co_await engine::WaitForSeconds(0.05);
    Water* water = _waterMouth.get();
    if (!water) co_return;
    water->ExtractionWater();
    // The handle moves to the new run, so DiscardExtraction stops whichever tick is waiting.
    if (!water->GetExtractionDone()) _extractionWater = StartCoroutine(Extraction());
}

engine::Vec3 WaterExtraction::GetTargetPos() {
    const Water* water = _waterMouth.get();
    return water ? water->transform().position() : engine::Vec3{1, 1, 1};
}
