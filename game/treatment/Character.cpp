/*
 * Runs the patient's treatment plan, a list of stages that each hold small steps. Start loads the
 * first stage, and DoneSmallStep then moves on to the next step, the next stage or the ending.
 * _curBigStep and _curInstrument mark the place in the plan; ShowSomeThing, the analytics and Part
 * read them, so they must be set before those run.
 */
#include "game/treatment/Character.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/mouth/surgery/ToothSurgery.h"
#include "game/services/FirebaseManager.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/AspectFactor.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

using SOUND = Configs::SOUND_INDEX;

DEFINE_COMPONENT(Character) {
    t.Field("_listAvatar", &Character::_listAvatar);
    t.Field("_teeth", &Character::_teeth);
    t.Field("_needlePoints", &Character::_needlePoints);
    t.Field("_toothHole", &Character::_toothHole);
    t.Field("_bacterias", &Character::_bacterias);
    t.Field("_toothSurgery", &Character::_toothSurgery);
    t.Field("_cankerSoreStep", &Character::_cankerSoreStep);
    t.Field("_pus", &Character::_pus);
    t.Field("_listBigStep", &Character::_listBigStep);
    t.Field("_stepManager", &Character::_stepManager);
    // These two names are the strings that the Invoke calls pass, so they must change together.
    t.Method("EndGameEffect", &Character::EndGameEffect);
    t.Method("DoneSmallStep", &Character::DoneSmallStep);
}

namespace {
template <class T>
int IndexOf(const std::vector<engine::Ref<T>>& list, const T* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) return static_cast<int>(i);
    // Callers rely on -1 for a missing item: adding 1 turns it into 0.
    return -1;
}
}  // namespace

void Character::Start() {
    CheckScale();
    // Before the plan loads, so that a first stage with a close-up can open it.
    HideCloseUps();
    LoadStepInfo();
    ShowToothHole(false);
    if (engine::Transform* steps = _stepManager.get()) steps->gameObject().SetActive(false);
}

void Character::CheckScale() {
    float k = AspectFactor();
    // Multiplies the scale the object already has, so a second call would compound: a factor of
    // 1.2 would become 1.44.
    transform().SetLocalScale(transform().localScale() * k);
}

void Character::LoadStepInfo() {
    // A plan without a usable first stage leaves both current references unset, and Part(Stage)
    // then gives none.
    if (_listBigStep.empty() || !_listBigStep[0] || _listBigStep[0]->SmallStep.empty()) return;
    _curBigStep = _listBigStep[0];
    _curInstrument = _curBigStep->SmallStep[0];
    if (InstrumentsController* instrument = _curInstrument.get()) instrument->ToggleHightLight(true);
    ShowSomeThing();
    SceneController::Instance()->LoadInstrument(_curBigStep.get());
}

engine::Transform* Character::Part(PatientPart part) const {
    switch (part) {
        case PatientPart::Body: return &transform();
        case PatientPart::Teeth: return _teeth.get();
        case PatientPart::NeedlePoints: return _needlePoints.get();
        case PatientPart::ToothHoles: return _toothHole.get();
        case PatientPart::Germs: return _bacterias.get();
        case PatientPart::Pus: return _pus.get();
        // The reference is tested first because taking the transform of an unset close-up would
        // dereference null.
        case PatientPart::GumCloseUp: return _toothSurgery ? &_toothSurgery->transform() : nullptr;
        case PatientPart::SoreCloseUp: return _cankerSoreStep ? &_cankerSoreStep->transform() : nullptr;
        // Unlike the other parts this one changes during the treatment, so a caller that keeps the
        // pointer may hold an earlier stage.
        case PatientPart::Stage: return _curBigStep ? &_curBigStep->transform() : nullptr;
    }
    return nullptr;
}

void Character::ShowSomeThing() {
    InstrumentsController* instrument = _curInstrument.get();
    if (!instrument) return;
    if (ProgressBar* bar = SceneController::Instance()->_progressBar.get())
        bar->SetupProgressBar(static_cast<int>(instrument->Type()));
    instrument->ShowToothLight();
    // Logs the current stage and instrument, so both must already point at the step being started.
    LogSmallStepEvent(true);
    instrument->OnStepStart();
}

void Character::LogSmallStepEvent(bool isStart) {
    FirebaseManager* analytics = FirebaseManager::Instance.get();
    if (!analytics) return;
    int model = UserData::Instance()->CurrentCharIndex();
    int bigStep = IndexOf(_listBigStep, _curBigStep.get());
    // Without a current stage the small step is reported as -1.
    int smallStep = _curBigStep ? IndexOf(_curBigStep->SmallStep, _curInstrument.get()) : -1;
    if (isStart)
        analytics->LogGame_StartSmallstep(model, bigStep, smallStep);
    else
        analytics->LogGame_EndSmallstep(model, bigStep, smallStep);
}

void Character::DoneSmallStep() {
    SceneController* scene = SceneController::Instance();
    // An instrument still finishing while the player leaves moves nothing on.
    if (!scene->IsTreating()) return;
    // Logged before GetNextStep and before _curInstrument changes, so the event names the step
    // that just ended.
    LogSmallStepEvent(false);
    scene->DiscardHandTut();
    InstrumentsController* next = _curBigStep ? _curBigStep->GetNextStep() : nullptr;
    AudioManager* audio = AudioManager::Instance();
    audio->StopSfxSound();
    // The stage's last step is cheered by the stage's own sound alone: both at once would be the
    // loudest moment of the treatment.
    audio->PlaySound(next ? SOUND::FINISH_TASK : SOUND::WIN, 1);
    if (next) {
        scene->CheckHandTut(3);
        _curInstrument = next;
        next->ToggleHightLight(true);
        ShowSomeThing();
        return;
    }
    // Index of the following stage: after stage 1 of a list of 3 (index 0) this is 1, and after
    // the last it is 3, which ends the treatment.
    size_t i = static_cast<size_t>(IndexOf(_listBigStep, _curBigStep.get()) + 1);
    if (i >= _listBigStep.size()) {
        scene->FinishTreatment();
        scene->ShowBlackMask(false);
        Invoke("EndGameEffect", 1.3f);
        scene->ShowTray(false, nullptr);
        return;
    }
    // Set before the tray call, because ActionNo1 reads _curBigStep when it runs and must load the
    // new stage, not the finished one.
    _curBigStep = _listBigStep[i];
    scene->ShowTray(false, [this] { ActionNo1(); });
    if (_curBigStep && !_curBigStep->SmallStep.empty()) _curInstrument = _curBigStep->SmallStep[0];
    if (InstrumentsController* instrument = _curInstrument.get()) instrument->ToggleHightLight(true);
    scene->CheckHandTut(3);
    ShowSomeThing();
    scene->ShowEndTaskUI();
}

void Character::ActionNo1() {
    if (BigStep* stage = _curBigStep.get()) SceneController::Instance()->LoadInstrument(stage);
}

void Character::EndGameEffect() {
    SceneController::Instance()->KillRoomTweens();
    // Hides the whole mouth and the other children; the face sprite sits on this object itself, so
    // it can still be shown.
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
    if (auto* face = GetComponent<engine::SpriteRenderer>()) {
        face->SetEnabled(true);
        // The second avatar is the closing face; with fewer than two the sprite stays as it is.
        if (_listAvatar.size() > 1) face->SetSprite(_listAvatar[1]);
    }
    SceneController::Instance()->ZoomOut();
}

bool Character::IsLastInstrument(const InstrumentsController* instrument) const {
    if (!_curBigStep) return false;
    // In a stage of 3 the instrument at index 2 gives 3 and is the last. One that is not in the
    // stage gives 0, which matches only an empty stage.
    return IndexOf(_curBigStep->SmallStep, instrument) + 1 == static_cast<int>(_curBigStep->SmallStep.size());
}

void Character::ShowToothHole(bool isShow) {
    if (engine::Transform* holes = _toothHole.get()) holes->gameObject().SetActive(isShow);
}
