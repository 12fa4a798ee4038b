#include "game/teeth/decay/UVLight.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/TargetList.h"
#include "game/teeth/decay/DecayTooth.h"

DEFINE_COMPONENT(UVLight) {
    t.Inherit<InstrumentsController>();
    t.Field("_listDecayTooth", &UVLight::_listDecayTooth);
    t.Field("_anim", &UVLight::_anim);
}

void UVLight::Start() { _totalDecayTooth = static_cast<int>(_listDecayTooth.size()); }

void UVLight::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    auto* tooth = ToothController::Touched<DecayTooth>(obj, Configs::TOOTH_TYPE::DECAY);
    if (!tooth) return;
    tooth->_uvLight = this;
    if (tooth->DecayToothState() != Configs::DECAY_TOOTH_STATE::YELLOW) return;
    if (isGet && tooth->_isDone) return;  // cured already: a healthy tooth gets no hum
    _action.Stop();
    _action = {};
    if (isGet) {
        AudioManager::Instance()->PlaySfxSound(Configs::SOUND_INDEX::PURPLE_LIGHT, 1);
        HandleAnim(true);
        _action = StartCoroutine(Action(tooth));
    } else {
        AudioManager::Instance()->StopSfxSound();
    }
}

engine::Routine UVLight::Action(engine::Ref<DecayTooth> tooth) {
    co_await engine::WaitForSeconds(0.1);
    DecayTooth* t = tooth.get();
    if (!t) co_return;
    t->FixTooth();
    if (!t->_isDone && _isPicking) _action = StartCoroutine(Action(tooth));
}

void UVLight::HandleDecayTooth(DecayTooth* tooth) { TreatTarget(_listDecayTooth, tooth, _totalDecayTooth, 0.4f); }

engine::Vec3 UVLight::GetTargetPos() { return LastTargetPos(_listDecayTooth); }
