#include "game/teeth/implants/CeramicTooth.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/implants/ToothHolePoint.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(CeramicTooth) {
    t.Inherit<InstrumentsController>();
    t.Field("_toothIndex", &CeramicTooth::_toothIndex);
    t.Field("_realOrderTooth", &CeramicTooth::_realOrderTooth);
    t.Field("_sensor", &CeramicTooth::_sensor);
}

void CeramicTooth::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!isGet || _isDone || !obj->CompareTag("ToothHolePoint")) return;
    auto* hole = obj->GetComponent<ToothHolePoint>();
    if (!hole || hole->GetIndex() != _toothIndex) return;
    SceneController* scene = SceneController::Instance();
    Character* patient = scene->_currentCharacter.get();
    engine::Transform* teeth = patient ? patient->_teeth.get() : nullptr;
    if (!teeth) return;
    scene->ShowDoneStepEffect(transform().position(), 1);
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::BRACE, 1);  // it snaps in as a bracket does
    // The sockets and the teeth share one frame, so the socket's place is the implant's place.
    StayInMouth(*teeth, obj->transform().localPosition(), _realOrderTooth, _sensor.get());
    gameObject().world().Destroy(obj);
    _isDone = true;
    patient->CheckCeramicTooth();
    scene->CheckHandTut(2);
}

engine::Vec3 CeramicTooth::GetTargetPos() {
    SceneController* scene = SceneController::Instance();
    Character* patient = scene ? scene->_currentCharacter.get() : nullptr;
    return patient ? patient->GetToothHolePos(_toothIndex) : engine::Vec3{1, 1, 1};
}

std::optional<HandGesture> CeramicTooth::Gesture() {
    engine::Transform* stage = Room().Part(PatientPart::Stage);
    if (!stage || stage->childCount() == 0) return InstrumentsController::Gesture();
    engine::Transform* last = stage->GetChild(stage->childCount() - 1);
    auto* implant = last->gameObject().GetComponent<CeramicTooth>();
    if (!implant) return InstrumentsController::Gesture();
    return HandGesture{last->position(), implant->GetTargetPos(), HandGesture::Motion::DragAndDrop};
}

void CeramicTooth::OnStepStart() {
    if (engine::Transform* holes = Room().Part(PatientPart::ToothHoles)) holes->gameObject().SetActive(true);
}
