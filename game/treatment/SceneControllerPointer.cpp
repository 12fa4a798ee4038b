// The scene controller's pointer loop: a press picks an instrument, holding drags it, a release drops it.
#include "game/treatment/SceneController.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Input.h"
#include "engine/ui/UIEventSystem.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/Character.h"
#include "game/treatment/PatientReaction.h"

using engine::Vec3;

void SceneController::Update() {
    auto& input = engine::Input::Get();
    if (input.pointerDown()) CheckGetInstrument();
    if (input.pointerUp()) CheckDropInstrument();
    if (input.pointerHeld()) CheckDragInstrument();
    if (input.backPressed()) OnClickBack();
}


void SceneController::CheckGetInstrument() {
    // A press that a button or a popup took is not a press on the room behind it.
    if (_pickingInstrument || engine::UIEventSystem::Get().IsPointerOverUI()) return;
    Vec3 world = engine::Input::Get().pointerWorldPosition();
    engine::Collider2D* hit = gameObject().world().System<engine::PhysicsSystem>().OverlapPoint({world.x, world.y}, _instrumentLayer);
    if (!hit) {
        TouchPatient({world.x, world.y});
        return;
    }
    engine::GameObject& obj = hit->gameObject();
    InstrumentsController* instrument = nullptr;
    if (obj.CompareTag("Instrument"))
        instrument = obj.GetComponent<InstrumentsController>();
    else if (obj.CompareTag("Sensor"))
        instrument = obj.GetComponentInParent<InstrumentsController>();
    if (!instrument) return;
    _pickingInstrument = instrument;
    instrument->Pick();
}

void SceneController::TouchPatient(engine::Vec2 at) {
    Character* patient = _currentCharacter.get();
    if (!patient || !_isPlaying) return;
    // The close-ups darken the face, and anything under the finger (a tooth, a germ, the mouth)
    // belongs to the treatment.
    if (engine::GameObject* mask = _blackMask.get(); mask && mask->activeInHierarchy()) return;
    if (gameObject().world().System<engine::PhysicsSystem>().OverlapPoint(at)) return;
    if (auto* reaction = patient->GetComponent<PatientReaction>()) reaction->React(at);
}

void SceneController::CheckDragInstrument() {
    InstrumentsController* held = _pickingInstrument.get();
    if (!held) return;
    Vec3 world = engine::Input::Get().pointerWorldPosition();
    held->Moving({world.x, world.y, 0});
}

void SceneController::CheckDropInstrument() {
    InstrumentsController* held = _pickingInstrument.get();
    if (!held) return;
    held->Drop();
    _pickingInstrument.reset();
}
