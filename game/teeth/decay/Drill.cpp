#include "game/teeth/decay/Drill.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/TargetList.h"
#include "game/teeth/decay/DecayTooth.h"

DEFINE_COMPONENT(Drill) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &Drill::_anim);
    t.Field("_listDecayTooth", &Drill::_listDecayTooth);
}

void Drill::Start() {
    _totalDecayTooth = static_cast<int>(_listDecayTooth.size());
    HandleAnim(false);
}

void Drill::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    auto* tooth = ToothController::Touched<DecayTooth>(obj, Configs::TOOTH_TYPE::DECAY);
    if (!tooth) return;
    AudioManager* audio = AudioManager::Instance();
    if (tooth->DecayToothState() == Configs::DECAY_TOOTH_STATE::DECAY) {
        _drillCoroutine.Stop();
        _drillCoroutine = {};
        if (isGet) {
            audio->PlaySfxSound(Configs::SOUND_INDEX::DRILL, 1);
            HandleAnim(true);
            _drillCoroutine = StartCoroutine(DelayDrillDecayTooth(tooth));
            return;
        }
    } else if (isGet) {
        return;  // nothing left to drill here
    }
    // Any touch that ends on a decayed tooth silences the drill.
    audio->StopSfxSound();
    HandleAnim(false);
}

engine::Routine Drill::DelayDrillDecayTooth(engine::Ref<DecayTooth> tooth) {
    co_await engine::WaitForSeconds(0.05);
    DecayTooth* t = tooth.get();
    if (!t) co_return;
    t->DrillTooth(this);
    if (t->_percentDecay > 0 && _isPicking) _drillCoroutine = StartCoroutine(DelayDrillDecayTooth(tooth));
}

void Drill::HandleDecayTooth(DecayTooth* tooth) { TreatTarget(_listDecayTooth, tooth, _totalDecayTooth, 0.4f); }

engine::Vec3 Drill::GetTargetPos() { return LastTargetPos(_listDecayTooth); }
