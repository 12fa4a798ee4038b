#include "game/mouth/antiseptic/MedicalSpray.h"

#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

DEFINE_COMPONENT(MedicalSpray) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &MedicalSpray::_anim);
    t.Field("_mist", &MedicalSpray::_mist);
    t.Method("OffToothSurgery", &MedicalSpray::OffToothSurgery);
}

namespace {
constexpr float kFadeStep = 0.1f;
}  // namespace

void MedicalSpray::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!obj->CompareTag("Incision")) return;
    auto* incision = obj->GetComponent<engine::SpriteRenderer>();
    if (!incision) return;
    AudioManager* audio = AudioManager::Instance();
    _action.Stop();
    _action = {};
    if (isGet && incision->color().a > 0) {
        audio->PlaySfxSound(Configs::SOUND_INDEX::ANTISEPTIC, 1);
        _action = StartCoroutine(Action(incision));
        onDisableEffect.Add(this, &MedicalSpray::DisableEffect);
        HandleAnim(true);
    } else {
        audio->StopSfxSound();
        onDisableEffect.Remove(this, &MedicalSpray::DisableEffect);
        HandleAnim(false);
    }
}

// Let go while spraying, the spray rests once it is back on the tray.
void MedicalSpray::DisableEffect() {
    onDisableEffect.Remove(this, &MedicalSpray::DisableEffect);
    HandleAnim(false);
}

engine::Routine MedicalSpray::Action(engine::Ref<engine::SpriteRenderer> incision) {
    co_await engine::WaitForSeconds(0.2);
    engine::SpriteRenderer* cut = incision.get();
    if (!cut) co_return;
    engine::Color color = cut->color();
    if (color.a <= 0) co_return;
    float alpha = color.a - kFadeStep;
    if (alpha <= 0) {
        SceneController* scene = SceneController::Instance();
        if (ProgressBar* bar = scene->_progressBar.get()) bar->SetEffect(1, 0.5f);
        _isDone = true;
        AudioManager::Instance()->StopSfxSound();
        HandleAnim(false);
        scene->ShowDoneStepEffect(cut->transform().position(), 1);
        Invoke("OffToothSurgery", 0.8f);
        alpha = 0;
    } else if (_isPicking) {
        _action = StartCoroutine(Action(incision));
    }
    color.a = alpha;
    cut->SetColor(color);
}

void MedicalSpray::HandleAnim(bool isAction) {
    PlayWorkingAnim(_anim.get(), isAction);
    if (engine::GameObject* mist = _mist.get()) mist->SetActive(isAction);
}

void MedicalSpray::OffToothSurgery() {
    if (Character* patient = SceneController::Instance()->_currentCharacter.get()) patient->OffToothSurgery();
}
