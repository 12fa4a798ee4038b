// The scene controller as the procedures' door: the room's side of a small step done, the
// progress bar, the held instrument, the trash tray and the patient's parts.
#include "game/treatment/SceneController.h"

#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/TrashTray.h"

void SceneController::DoneSmallStep() {
    if (Character* patient = _currentCharacter.get()) patient->DoneSmallStep();
}

void SceneController::MoveProgress(float share, float seconds) {
    if (ProgressBar* bar = _progressBar.get()) bar->SetEffect(share, seconds);
}

InstrumentsController* SceneController::CurrentInstrument() const {
    const Character* patient = _currentCharacter.get();
    return patient ? patient->CurrentInstrument() : nullptr;
}

engine::Transform* SceneController::TrashBin() const {
    TrashTray* bin = _trashTray.get();
    return bin ? &bin->transform() : nullptr;
}

engine::Transform* SceneController::Part(PatientPart part) const {
    const Character* patient = _currentCharacter.get();
    return patient ? patient->Part(part) : nullptr;
}

void SceneController::CloseUpDone(PatientPart closeUp) {
    Character* patient = _currentCharacter.get();
    if (!patient) return;
    if (closeUp == PatientPart::GumCloseUp) patient->OffToothSurgery();
    if (closeUp == PatientPart::SoreCloseUp) patient->OffCankerSore();
}
