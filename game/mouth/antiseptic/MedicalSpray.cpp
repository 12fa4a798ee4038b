/*
 * Fades the cut tick by tick while the spray works on it. CanWork accepts only a cut that is still
 * visible, StartWork turns on sound, animation and mist, and WorkTick lowers the alpha until it
 * reaches 0, which completes the step and closes the close-up 0.8 s later.
 */
#include "game/mouth/antiseptic/MedicalSpray.h"

#include <algorithm>

#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(MedicalSpray) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &MedicalSpray::_anim);
    t.Field("_mist", &MedicalSpray::_mist);
    t.Method("OffToothSurgery", &MedicalSpray::OffToothSurgery);
}

namespace {
// A fully opaque cut takes about ten ticks, some 2 s at 0.2 s each.
constexpr float kFadeStep = 0.1f;
}  // namespace

engine::SpriteRenderer* MedicalSpray::CutOf(engine::GameObject* obj) const {
    return obj->CompareTag(WorksOn().tag) ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

bool MedicalSpray::CanWork(engine::GameObject* target) const {
    engine::SpriteRenderer* cut = CutOf(target);
    return cut && cut->color().a > 0;
}

void MedicalSpray::StartWork(engine::GameObject*) {
    AudioManager::Instance()->PlaySfxSound(Configs::SOUND_INDEX::ANTISEPTIC, 1);
    onDisableEffect.Add(this, &MedicalSpray::DisableEffect);
    HandleAnim(true);
}

// Let go while spraying, the spray rests once it is back on the tray.
void MedicalSpray::StopWork() {
    AudioManager::Instance()->StopSfxSound();
    // Once let go, the subscription from StartWork stays, so that DisableEffect can end the
    // animation later. Still in hand, it is removed and the animation ends now.
    if (!_isPicking) return;
    onDisableEffect.Remove(this, &MedicalSpray::DisableEffect);
    HandleAnim(false);
}

void MedicalSpray::DisableEffect() {
    onDisableEffect.Remove(this, &MedicalSpray::DisableEffect);
    HandleAnim(false);
}

// The target must be one that CanWork accepts, as the cut is used without a null check.
void MedicalSpray::WorkTick(engine::GameObject* target) {
    engine::SpriteRenderer* cut = CutOf(target);
    engine::Color color = cut->color();
    color.a = std::max(0.0f, color.a - kFadeStep);
    cut->SetColor(color);
    if (color.a > 0) return;
    TreatmentRoom& room = Room();
    room.MoveProgress(1, 0.5f);
    _isDone = true;
    room.ShowDoneStepEffect(cut->transform().position(), 1);
    // Called by name, so the text must match the one registered with t.Method.
    Invoke("OffToothSurgery", 0.8f);
}

void MedicalSpray::HandleAnim(bool isAction) {
    PlayWorkingAnim(_anim.get(), isAction);
    if (engine::GameObject* mist = _mist.get()) mist->SetActive(isAction);
}

void MedicalSpray::OffToothSurgery() {
    Room().CloseUpDone(PatientPart::GumCloseUp);
}

std::optional<HandGesture> MedicalSpray::Gesture() {
    engine::Transform* pus = Room().Part(PatientPart::Pus);
    if (!pus) return InstrumentsController::Gesture();
    return HandGesture{transform().position(), pus->position(), HandGesture::Motion::DragAndRub};
}
