/*
 * Runs the polisher on creamed teeth. StartWork registers the machine on the tooth, WorkTick
 * grinds it, and the tooth itself decides when it is smooth and calls back HandleBrokenTooth to be
 * ticked off.
 */
#include "game/teeth/broken/GrindingMachine.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/broken/BrokenTooth.h"

DEFINE_COMPONENT(GrindingMachine) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &GrindingMachine::_anim);
    t.Field("_listBrokenTooth", &GrindingMachine::_listBrokenTooth);
}

void GrindingMachine::Start() { HandleAnim(false); }

void GrindingMachine::HandleAnim(bool isAction) {
    engine::SkeletonAnimation* anim = _anim.get();
    if (!anim) return;
    // The animation is frozen through its time scale rather than stopped, so it resumes from the
    // same pose. With nothing on track 0 this does nothing.
    if (engine::TrackEntry* entry = anim->state().GetCurrent(0)) entry->timeScale = isAction ? 3.0f : 0.0f;
}

bool GrindingMachine::CanWork(engine::GameObject* target) const {
    BrokenTooth* tooth = TouchedTooth<BrokenTooth>(target);
    return tooth && !tooth->_isDone && tooth->_isHasCream;
}

void GrindingMachine::StartWork(engine::GameObject* target) {
    // Must come before the first tick, because DoneFix reports to this reference. The target has
    // to be one CanWork accepts, as the tooth is used unchecked.
    TouchedTooth<BrokenTooth>(target)->_grindingMachine = this;
    AudioManager::Instance()->PlaySfxSound(Configs::SOUND_INDEX::POLISHING, 1);
    HandleAnim(true);
}

void GrindingMachine::StopWork() {
    AudioManager::Instance()->StopSfxSound();
    HandleAnim(false);
}

void GrindingMachine::WorkTick(engine::GameObject* target) { TouchedTooth<BrokenTooth>(target)->GetGrinding(); }

void GrindingMachine::HandleBrokenTooth(BrokenTooth* tooth) {
    AudioManager::Instance()->StopSfxSound();
    _listBrokenTooth.Treat(tooth, Room(), 0.4f);
}
