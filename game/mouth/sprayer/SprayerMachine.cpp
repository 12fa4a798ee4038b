#include "game/mouth/sprayer/SprayerMachine.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/AudioManager.h"
#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

DEFINE_COMPONENT(SprayerMachine) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &SprayerMachine::_anim);
    t.Field("_sensor", &SprayerMachine::_sensor);
    t.Field("_target", &SprayerMachine::_target);
}

void SprayerMachine::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!obj->CompareTag("RightMachinePos") || _isDone) return;
    if (isGet) {
        AudioManager::Instance()->PlaySfxSound(Configs::SOUND_INDEX::DRAIN_MACHINE, 1);
        _isRightPos = true;
        if (engine::Transform* target = _target.get()) _rightPos = target->position();
    } else {
        // The machine's sound goes on until the player lets go.
        _isRightPos = false;
    }
}

void SprayerMachine::RightPos() {
    SceneController* scene = SceneController::Instance();
    if (Character* patient = scene->_currentCharacter.get()) transform().SetParent(&patient->transform(), false);
    transform().SetPosition(_rightPos);
    scene->_pickingInstrument.reset();
    gameObject().tag = "Untagged";
    if (engine::SkeletonAnimation* anim = _anim.get())
        if (engine::SpriteRenderer* drawn = anim->spriteRenderer()) {
            drawn->SetSortingLayerName("Tooth");
            drawn->SetSortingOrder(100);
        }
    if (engine::GameObject* sensor = _sensor.get()) sensor->SetActive(false);
    scene->ShowDoneStepEffect(transform().position(), 1);
    HandleAnim(true);
    _isDone = true;
    if (ProgressBar* bar = scene->_progressBar.get()) bar->SetEffect(1, 0.4f);
}

engine::Vec3 SprayerMachine::GetTargetPos() {
    engine::Transform* target = _target.get();
    return target ? target->position() : engine::Vec3{1, 1, 1};
}
