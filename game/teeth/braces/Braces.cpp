/*
 * Takes a bracket from the drop to the end of the step. OnStepStart deals out the outline shapes;
 * a matching drop in ReceiveSensor then refills the tray, has BracedTooth pull the wires and turn
 * the teeth, and schedules CheckDoneBrace, which ends the step once the teeth are straight. The
 * state lives on the teeth: _isNeedBraces picks those that take part, _isHasBraces marks a glued
 * bracket and _isBraceDone a finished turn.
 */
#include "game/teeth/braces/Braces.h"

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/frame/DataCenter.h"
#include "game/procedure/ToothController.h"
#include "game/procedure/TreatmentRoom.h"
#include "game/teeth/braces/BracedTooth.h"

DEFINE_COMPONENT(Braces) {
    t.Inherit<InstrumentsController>();
    t.Field("_bracesType", &Braces::_bracesType);
    t.Field("_sensor", &Braces::_sensor);
    t.Field("_lineObj", &Braces::_lineObj);
    t.Method("CheckDoneBrace", &Braces::CheckDoneBrace);
}

// The tray place is recorded at the start because by the time of a drop the bracket has been
// dragged away from it, and the replacement needs it.
void Braces::Start() { _position = transform().localPosition(); }

void Braces::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!isGet || !obj->CompareTag(WorksOn().tag)) return;
    auto* tooth = obj->GetComponent<ToothController>();
    if (!tooth || !tooth->AsksForBracket(_bracesType)) return;
    TreatmentRoom& room = Room();
    room.CheckHandTut(2);
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::BRACE, 1);
    room.ShowDoneStepEffect(transform().position(), 1);
    SpawnBraces(_position, _bracesType);

    // Lets a neighbour glued later wire back to this tooth, and makes Gesture move on to the next
    // one.
    tooth->_isHasBraces = true;
    BracedTooth::HideOutline(*tooth);
    auto* toothLook = tooth->GetComponent<engine::SpriteRenderer>();
    int toothOrder = toothLook ? toothLook->sortingOrder() : 0;
    BracedTooth::WireToNeighbours(*tooth, _lineObj, toothOrder + 1);
    // The turn started by the wiring is a tween of length 1, so a check after 1.2 finds it
    // finished; an immediate one would still see _isBraceDone false.
    Invoke("CheckDoneBrace", 1.2f);

    // The wire lies at + 1, under the bracket.
    StayInMouth(tooth->transform(), tooth->ColliderPos(), toothOrder + 2, _sensor.get());
    // Each bracket adds an equal share: with four teeth to brace, 1 / 4 = 0.25. The max keeps the
    // divisor at 1 or more when the count is 0.
    room.MoveProgress(1.0f / static_cast<float>(std::max(1, GetTotalBraces(room.Part(PatientPart::Teeth)))), 0.4f);
}

void Braces::SpawnBraces(engine::Vec3 pos, Configs::BRACES_TYPE type) {
    const auto& templates = DataCenter::Instance()->_listBracesPrefabs;
    auto index = static_cast<size_t>(type);
    // A shape without a template gets no replacement on the tray, while the drop itself carries
    // on.
    if (index >= templates.size() || !templates[index]) return;
    TreatmentRoom& room = Room();
    engine::Transform* stage = room.Part(PatientPart::Stage);
    if (!stage) return;
    engine::GameObject* bracket = engine::ContentLoader::Instantiate(*templates[index], stage);
    if (!bracket) return;
    bracket->transform().SetLocalPosition(pos);
    InRoom::BringIn(*bracket, room);
}

engine::Vec3 Braces::GetTargetPos() {
    if (engine::Transform* teeth = Room().Part(PatientPart::Teeth))
        for (engine::Transform* child : teeth->children())
            if (auto* tooth = child->gameObject().GetComponent<ToothController>(); tooth && tooth->AsksForBracket(_bracesType))
                return child->position();
    return {1, 1, 1};
}

std::optional<HandGesture> Braces::Gesture() {
    TreatmentRoom& room = Room();
    engine::Transform* teeth = room.Part(PatientPart::Teeth);
    if (!teeth) return InstrumentsController::Gesture();
    // The search starts from the tooth, not from this bracket, so the gesture may well point at a
    // different bracket on the tray.
    ToothController* next = nullptr;
    for (engine::Transform* child : teeth->children())
        if (auto* tooth = child->gameObject().GetComponent<ToothController>(); !next && tooth && tooth->_isNeedBraces && !tooth->_isHasBraces)
            next = tooth;
    if (!next) return InstrumentsController::Gesture();
    if (engine::Transform* stage = room.Part(PatientPart::Stage))
        for (engine::Transform* child : stage->children())
            if (auto* bracket = child->gameObject().GetComponent<Braces>(); bracket && bracket->GetTypeBraces() == next->_toothBracesType)
                return HandGesture{child->position(), next->transform().position(), HandGesture::Motion::DragAndDrop};
    // A tooth is still waiting but the stage holds no bracket of its shape, so no gesture is
    // given; the base class's gesture serves only when there is no tooth to point at.
    return std::nullopt;
}

void Braces::OnStepStart() {
    engine::Transform* teeth = Room().Part(PatientPart::Teeth);
    if (!teeth) return;
    // The shapes are dealt in turn from a shuffled order, so any three teeth ask for one of each.
    std::vector<Configs::BRACES_TYPE> shapes{Configs::BRACES_TYPE::STAR, Configs::BRACES_TYPE::SQUARE, Configs::BRACES_TYPE::HEART};
    gameObject().world().random().Shuffle(shapes);
    // Counts only the teeth that need a bracket, so the others use up no shape. Five such teeth
    // get entries 0, 1, 2, 0, 1 of the shuffled order.
    size_t dealt = 0;
    for (engine::Transform* child : teeth->children())
        if (auto* tooth = child->gameObject().GetComponent<ToothController>(); tooth && tooth->_isNeedBraces)
            BracedTooth::ShowOutline(*tooth, shapes[dealt++ % shapes.size()]);
}

// A null `teeth` counts as 0, which the progress step in ReceiveSensor allows for.
int Braces::GetTotalBraces(const engine::Transform* teeth) {
    int total = 0;
    if (teeth)
        for (engine::Transform* child : teeth->children())
            if (auto* tooth = child->gameObject().GetComponent<ToothController>()) total += tooth->_isNeedBraces;
    return total;
}

// Also true when `teeth` is null or no tooth needs a bracket, which is why CheckDoneBrace tests
// for null itself first.
bool Braces::CheckBraceTooth(const engine::Transform* teeth) {
    if (teeth)
        for (engine::Transform* child : teeth->children())
            if (auto* tooth = child->gameObject().GetComponent<ToothController>(); tooth && tooth->_isNeedBraces && !tooth->_isBraceDone)
                return false;
    return true;
}

void Braces::CheckDoneBrace() {
    TreatmentRoom& room = Room();
    engine::Transform* teeth = room.Part(PatientPart::Teeth);
    // A check that fails is not repeated from here; the next bracket glued schedules its own.
    if (!teeth || !CheckBraceTooth(teeth)) return;
    // Brackets glued close together leave several checks pending; only the first ends the step.
    for (Braces* glued : teeth->gameObject().GetComponentsInChildren<Braces>(true)) glued->CancelInvoke("CheckDoneBrace");
    room.DoneSmallStep();
}
