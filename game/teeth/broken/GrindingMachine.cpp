#include "game/teeth/broken/GrindingMachine.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/TargetList.h"
#include "game/teeth/broken/BrokenTooth.h"

DEFINE_COMPONENT(GrindingMachine) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &GrindingMachine::_anim);
    t.Field("_listBrokenTooth", &GrindingMachine::_listBrokenTooth);
}

void GrindingMachine::Start() {
    _totalBrokenTooth = static_cast<int>(_listBrokenTooth.size());
    HandleAnim(false);
}

void GrindingMachine::HandleAnim(bool isAction) {
    engine::SkeletonAnimation* anim = _anim.get();
    if (!anim) return;
    if (engine::TrackEntry* entry = anim->state().GetCurrent(0)) entry->timeScale = isAction ? 3.0f : 0.0f;
}

void GrindingMachine::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    auto* tooth = ToothController::Touched<BrokenTooth>(obj, Configs::TOOTH_TYPE::BROKEN);
    if (!tooth) return;
    _currentBrokenTooth = tooth;
    if (tooth->_isDone || !tooth->_isHasCream) return;
    AudioManager* audio = AudioManager::Instance();
    _grinding.Stop();
    _grinding = {};
    if (isGet) {
        audio->PlaySfxSound(Configs::SOUND_INDEX::POLISHING, 1);
        HandleAnim(true);
        tooth->_grindingMachine = this;
        _grinding = StartCoroutine(Grinding());
    } else {
        audio->StopSfxSound();
        HandleAnim(false);
    }
}

engine::Routine GrindingMachine::Grinding() {
    co_await engine::WaitForSeconds(0.2);
    BrokenTooth* tooth = _currentBrokenTooth.get();
    if (!tooth) co_return;
    tooth->GetGrinding();
    if (!tooth->_isDone && _isPicking) _grinding = StartCoroutine(Grinding());
}

void GrindingMachine::HandleBrokenTooth(BrokenTooth* tooth) {
    AudioManager::Instance()->StopSfxSound();
    TreatTarget(_listBrokenTooth, tooth, _totalBrokenTooth, 0.4f);
}

engine::Vec3 GrindingMachine::GetTargetPos() { return LastTargetPos(_listBrokenTooth); }
