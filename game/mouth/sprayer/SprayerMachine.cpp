/*
 * Parks the machine at its target when it is dropped there, and lets it run on. ReceiveSensor
 * records the contact and the spot; ParkOnDrop acts on them at release and returns false when
 * there is nothing to park. RightPos then marks the machine done, after which sensor events and
 * further drops have no effect.
 */
#include "game/mouth/sprayer/SprayerMachine.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/AudioManager.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(SprayerMachine) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &SprayerMachine::_anim);
    t.Field("_sensor", &SprayerMachine::_sensor);
    t.Field("_target", &SprayerMachine::_target);
    // Invoke names EndStep by this string, so the two have to match.
    t.Method("EndStep", &SprayerMachine::EndStep);
}

void SprayerMachine::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!obj->CompareTag(WorksOn().tag) || _isDone) return;
    if (isGet) {
        AudioManager::Instance()->PlaySfxSound(Configs::SOUND_INDEX::DRAIN_MACHINE, 1);
        _isRightPos = true;
        if (engine::Transform* target = _target.get()) _rightPos = target->position();
    } else {
        // The machine's sound goes on until the player lets go.
        _isRightPos = false;
    }
}

bool SprayerMachine::ParkOnDrop() {
    if (!_isRightPos || _isDone) return false;
    // RightPos has to come first: it sets _isDone, which IsComplete returns when the current
    // instrument is this machine.
    RightPos();
    if (InstrumentsController* current = Room().CurrentInstrument(); current && current->IsComplete()) Invoke("EndStep", 1);
    return true;
}

void SprayerMachine::EndStep() { Room().DoneSmallStep(); }

void SprayerMachine::RightPos() {
    TreatmentRoom& room = Room();
    if (engine::Transform* patient = room.Part(PatientPart::Body)) transform().SetParent(patient, false);
    // Set after reparenting, so the machine lands on _rightPos whatever the new parent does to its
    // position.
    transform().SetPosition(_rightPos);
    room.ReleaseInstrument();
    gameObject().tag = "Untagged";
    if (engine::SkeletonAnimation* anim = _anim.get())
        if (engine::SpriteRenderer* drawn = anim->spriteRenderer()) {
            drawn->SetSortingLayerName("Tooth");
            drawn->SetSortingOrder(100);
        }
    if (engine::GameObject* sensor = _sensor.get()) sensor->SetActive(false);
    room.ShowDoneStepEffect(transform().position(), 1);
    HandleAnim(true);
    _isDone = true;
    room.MoveProgress(1, 0.4f);
}

engine::Vec3 SprayerMachine::GetTargetPos() {
    engine::Transform* target = _target.get();
    return target ? target->position() : engine::Vec3{1, 1, 1};
}

std::optional<HandGesture> SprayerMachine::Gesture() {
    // GetTutPos has to return at least two points.
    std::vector<engine::Vec3> tut = GetTutPos();
    return HandGesture{tut[0], tut[1], HandGesture::Motion::DragAndDrop};
}
