/*
 * Seats an implant in the socket with its own index and works out how far the patient's row is
 * filled. ReceiveSensor puts the implant among the teeth, destroys the socket, sets _isDone and
 * then calls CheckCeramicTooth, which moves the bar and may end the step. No running counter is
 * kept: the totals come from the children of the teeth and of the sockets.
 */
#include "game/teeth/implants/CeramicTooth.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/procedure/TreatmentRoom.h"
#include "game/teeth/implants/ToothHolePoint.h"

DEFINE_COMPONENT(CeramicTooth) {
    t.Inherit<InstrumentsController>();
    t.Field("_toothIndex", &CeramicTooth::_toothIndex);
    t.Field("_realOrderTooth", &CeramicTooth::_realOrderTooth);
    t.Field("_sensor", &CeramicTooth::_sensor);
}

void CeramicTooth::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!isGet || _isDone || !obj->CompareTag(WorksOn().tag)) return;
    auto* hole = obj->GetComponent<ToothHolePoint>();
    if (!hole || hole->GetIndex() != _toothIndex) return;
    TreatmentRoom& room = Room();
    engine::Transform* teeth = room.Part(PatientPart::Teeth);
    // Checked before any effect, so a patient without teeth leaves the implant and the socket as
    // they were.
    if (!teeth) return;
    room.ShowDoneStepEffect(transform().position(), 1);
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::BRACE, 1);  // it snaps in as a bracket does
    // The sockets and the teeth share one frame, so the socket's place is the implant's place.
    StayInMouth(*teeth, obj->transform().localPosition(), _realOrderTooth, _sensor.get());
    gameObject().world().Destroy(obj);
    // Must be set before CheckCeramicTooth, since SeatedImplants counts only implants that have
    // it; otherwise the last one would be missed and the step would not end. It also turns away
    // later sensor touches.
    _isDone = true;
    CheckCeramicTooth();
    room.CheckHandTut(2);
}

void CeramicTooth::CheckCeramicTooth() {
    TreatmentRoom& room = Room();
    engine::Transform* teeth = room.Part(PatientPart::Teeth);
    int total = TotalToothHoles(room.Part(PatientPart::ToothHoles), teeth);
    // With 4 sockets each implant adds 1/4 to the bar; the max keeps an empty mouth from dividing
    // by zero.
    room.MoveProgress(1.0f / static_cast<float>(std::max(1, total)), 0.3f);
    if (SeatedImplants(teeth) >= total) StartCoroutine(EndStepSoon());
}

engine::Routine CeramicTooth::EndStepSoon() {
    co_await engine::WaitForSeconds(1);
    Room().DoneSmallStep();
}

engine::Vec3 CeramicTooth::GetTargetPos() { return GetToothHolePos(Room().Part(PatientPart::ToothHoles), _toothIndex); }

engine::Vec3 CeramicTooth::GetToothHolePos(const engine::Transform* holes, int index) {
    if (holes)
        for (engine::Transform* child : holes->children())
            if (auto* hole = child->gameObject().GetComponent<ToothHolePoint>(); hole && hole->GetIndex() == index)
                return child->position();
    return {1, 1, 1};
}

int CeramicTooth::SeatedImplants(const engine::Transform* teeth) {
    int seated = 0;
    if (teeth)
        for (engine::Transform* child : teeth->children())
            if (auto* implant = child->gameObject().GetComponent<CeramicTooth>(); implant && implant->_isDone) ++seated;
    return seated;
}

// A filled socket is gone from the sockets (its implant took its place among the teeth).
int CeramicTooth::TotalToothHoles(const engine::Transform* holes, const engine::Transform* teeth) {
    // Seating moves one from the first term to the second, so the total holds: 4 open sockets give
    // 4 + 0, then 3 + 1 after the first implant.
    return (holes ? holes->childCount() : 0) + SeatedImplants(teeth);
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
