#include "game/teeth/braces/Braces.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/procedure/ToothController.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(Braces) {
    t.Inherit<InstrumentsController>();
    t.Field("_bracesType", &Braces::_bracesType);
    t.Field("_sensor", &Braces::_sensor);
    t.Field("_lineObj", &Braces::_lineObj);
}

void Braces::Start() { _position = transform().localPosition(); }

void Braces::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!isGet || !obj->CompareTag("Tooth")) return;
    auto* tooth = obj->GetComponent<ToothController>();
    if (!tooth || !tooth->AsksForBracket(_bracesType)) return;
    SceneController* scene = SceneController::Instance();
    Character* patient = scene->_currentCharacter.get();
    scene->CheckHandTut(2);
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::BRACE, 1);
    scene->ShowDoneStepEffect(transform().position(), 1);
    if (BigStep* stage = patient ? patient->CurrentBigStep() : nullptr) stage->SpawnBraces(_position, _bracesType);

    tooth->_isHasBraces = true;
    tooth->DiscardBraces();
    auto* toothLook = tooth->GetComponent<engine::SpriteRenderer>();
    int toothOrder = toothLook ? toothLook->sortingOrder() : 0;
    tooth->BraceTheTooth(_lineObj, toothOrder + 1);

    // The wire lies at + 1, under the bracket.
    StayInMouth(tooth->transform(), tooth->ColliderPos(), toothOrder + 2, _sensor.get());
    if (ProgressBar* bar = scene->_progressBar.get())
        bar->SetEffect(1.0f / static_cast<float>(std::max(1, patient ? patient->GetTotalBraces() : 1)), 0.4f);
}

engine::Vec3 Braces::GetTargetPos() {
    SceneController* scene = SceneController::Instance();
    Character* patient = scene ? scene->_currentCharacter.get() : nullptr;
    if (engine::Transform* teeth = patient ? patient->_teeth.get() : nullptr)
        for (engine::Transform* child : teeth->children())
            if (auto* tooth = child->gameObject().GetComponent<ToothController>(); tooth && tooth->AsksForBracket(_bracesType))
                return child->position();
    return {1, 1, 1};
}

std::optional<HandGesture> Braces::Gesture() {
    TreatmentRoom& room = Room();
    engine::Transform* teeth = room.Part(PatientPart::Teeth);
    if (!teeth) return InstrumentsController::Gesture();
    ToothController* next = nullptr;
    for (engine::Transform* child : teeth->children())
        if (auto* tooth = child->gameObject().GetComponent<ToothController>(); !next && tooth && tooth->_isNeedBraces && !tooth->_isHasBraces)
            next = tooth;
    if (!next) return InstrumentsController::Gesture();
    if (engine::Transform* stage = room.Part(PatientPart::Stage))
        for (engine::Transform* child : stage->children())
            if (auto* bracket = child->gameObject().GetComponent<Braces>(); bracket && bracket->GetTypeBraces() == next->_toothBracesType)
                return HandGesture{child->position(), next->transform().position(), HandGesture::Motion::DragAndDrop};
    return std::nullopt;
}

void Braces::OnStepStart() {
    engine::Transform* teeth = Room().Part(PatientPart::Teeth);
    if (!teeth) return;
    // The shapes are dealt in turn from a shuffled order, so any three teeth ask for one of each.
    std::vector<Configs::BRACES_TYPE> shapes{Configs::BRACES_TYPE::STAR, Configs::BRACES_TYPE::SQUARE, Configs::BRACES_TYPE::HEART};
    gameObject().world().random().Shuffle(shapes);
    size_t dealt = 0;
    for (engine::Transform* child : teeth->children())
        if (auto* tooth = child->gameObject().GetComponent<ToothController>(); tooth && tooth->_isNeedBraces)
            tooth->ShowBraces(shapes[dealt++ % shapes.size()]);
}
