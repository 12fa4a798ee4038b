#include "game/teeth/tartar/Tartar.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/tartar/HardTooth.h"
#include "game/teeth/TargetList.h"

DEFINE_COMPONENT(Tartar) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &Tartar::_anim);
    t.Field("_listHardTooth", &Tartar::_listHardTooth);
}

void Tartar::Start() { _totalHardTooth = static_cast<int>(_listHardTooth.size()); }

void Tartar::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    auto* hard = ToothController::Touched<HardTooth>(obj, Configs::TOOTH_TYPE::HARD);
    if (!hard) return;
    _currentHardTooth = hard;
    hard->_tartar = this;
    if (hard->_isDone) return;
    AudioManager* audio = AudioManager::Instance();
    if (isGet) {
        audio->PlaySound(Configs::SOUND_INDEX::REMOVE_TARTAR, 1);
        onDisableEffect.Add(this, &Tartar::DisableEffect);
        HandleAnim(true);
        _fixTooth.Stop();
        _fixTooth = StartCoroutine(FixTooth());
    } else {
        audio->StopSfxSound();
        onDisableEffect.Remove(this, &Tartar::DisableEffect);
        HandleAnim(false);
        _fixTooth.Stop();
        _fixTooth = {};
    }
}

engine::Routine Tartar::FixTooth() {
    co_await engine::WaitForSeconds(0.1);
    HardTooth* tooth = _currentHardTooth.get();
    if (!tooth) co_return;
    tooth->GetFixTooth();
    if (!tooth->_isDone && _isPicking) _fixTooth = StartCoroutine(FixTooth());
}

void Tartar::DisableEffect() {
    onDisableEffect.Remove(this, &Tartar::DisableEffect);
    HandleAnim(false);
}

void Tartar::HandleAnim(bool isAction) { PlayWorkingAnim(_anim.get(), isAction); }

void Tartar::HandleHardTooth(HardTooth* tooth) {
    AudioManager::Instance()->StopSfxSound();
    TreatTarget(_listHardTooth, tooth, _totalHardTooth, 0.4f);
}

engine::Vec3 Tartar::GetTargetPos() { return LastTargetPos(_listHardTooth); }
