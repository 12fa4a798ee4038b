/*
 * Drills decayed teeth, with sound and animation running between StartWork and StopWork. Each tick
 * passes the drill to DrillTooth, and the tooth calls HandleDecayTooth once it is drilled out.
 */
#include "game/teeth/decay/Drill.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/decay/DecayTooth.h"

DEFINE_COMPONENT(Drill) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &Drill::_anim);
    t.Field("_listDecayTooth", &Drill::_listDecayTooth);
}

void Drill::Start() { HandleAnim(false); }

bool Drill::CanWork(engine::GameObject* target) const {
    DecayTooth* tooth = TouchedTooth<DecayTooth>(target);
    // Once the tooth is drilled its state is no longer DECAY, so the drill does not start on it
    // again.
    return tooth && tooth->DecayToothState() == Configs::DECAY_TOOTH_STATE::DECAY && tooth->_percentDecay > 0;
}

void Drill::StartWork(engine::GameObject*) {
    AudioManager::Instance()->PlaySfxSound(Configs::SOUND_INDEX::DRILL, 1);
    HandleAnim(true);
}

void Drill::StopWork() {
    AudioManager::Instance()->StopSfxSound();
    HandleAnim(false);
}

void Drill::WorkTick(engine::GameObject* target) { TouchedTooth<DecayTooth>(target)->DrillTooth(this); }

void Drill::HandleDecayTooth(DecayTooth* tooth) { _listDecayTooth.Treat(tooth, Room(), 0.4f); }
