/*
 * Turns sensor exits into the two strokes of the cut, with ToothSurgery's state choosing which one
 * is due. For the first, leaving the start mark is enough; for the second, the start mark must be
 * left before the end mark. Until the injections are done neither branch applies. ToothSurgery,
 * not this class, sets _isDone.
 */
#include "game/mouth/surgery/Knife.h"

#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/mouth/surgery/ToothSurgery.h"
#include "game/procedure/TreatmentRoom.h"

using STATE = Configs::TOOTH_SURGERY_STATE;

DEFINE_COMPONENT(Knife) {
    t.Inherit<InstrumentsController>();
    t.Field("_toothSurgery", &Knife::_toothSurgery);
    t.Field("_target", &Knife::_target);
}

void Knife::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    // A stroke counts when the blade leaves a mark, so it has gone across it.
    if (isGet || !obj->CompareTag(WorksOn().tag)) return;
    ToothSurgery* surgery = _toothSurgery.get();
    if (!surgery) return;
    if (surgery->_state == STATE::FIRST_SURGERY && obj->name == kStartMark) {
        AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::KNIFE, 1);
        Stroke(obj, &ToothSurgery::Step2);
    } else if (surgery->_state == STATE::SECOND_SURGERY) {
        ListSensorHandle(obj);
    }
}

void Knife::ListSensorHandle(engine::GameObject* sensor) {
    if (sensor->name == kStartMark) {
        // Clearing first keeps a single entry however often the start mark is left.
        _listSensor.clear();
        _listSensor.emplace_back(sensor);
        return;
    }
    if (sensor->name != kEndMark) return;
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::KNIFE, 1);
    // Right after the first stroke the list is empty, so running on across the end mark makes the
    // sound but no cut.
    engine::GameObject* start = _listSensor.size() == 1 ? _listSensor[0].get() : nullptr;
    if (!start || start->name != kStartMark) return;
    Stroke(sensor, &ToothSurgery::Step3);
}

// Each stroke is half the cut.
void Knife::Stroke(engine::GameObject* sensor, void (ToothSurgery::*step)()) {
    TreatmentRoom& room = Room();
    room.MoveProgress(0.5f, 0.4f);
    // Step2 moves the state on, so the next exit is judged as part of the second stroke.
    if (ToothSurgery* surgery = _toothSurgery.get()) (surgery->*step)();
    room.ShowDoneStepEffect(sensor->transform().position(), 1);
}

engine::Vec3 Knife::GetTargetPos() {
    if (engine::Transform* target = _target.get()) return target->position();
    return {1, 1, 1};
}

std::optional<HandGesture> Knife::Gesture() {
    std::vector<engine::Vec3> tut = GetTutPos();
    return HandGesture{tut[0], tut[1], HandGesture::Motion::KnifeStrokes};
}
