/*
 * Scrapes tartar off a tooth and reports the tooth once it is clean. StartWork links the tooth to
 * this scraper, WorkTick thins its crust, and HardTooth calls back through that link into
 * DisableEffect and HandleHardTooth when the crust is gone.
 */
#include "game/teeth/tartar/Tartar.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/tartar/HardTooth.h"

DEFINE_COMPONENT(Tartar) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &Tartar::_anim);
    t.Field("_listHardTooth", &Tartar::_listHardTooth);
}

bool Tartar::CanWork(engine::GameObject* target) const {
    HardTooth* hard = TouchedTooth<HardTooth>(target);
    // Refusing a clean tooth keeps the sound and the animation from starting on it again.
    return hard && !hard->_isDone;
}

void Tartar::StartWork(engine::GameObject* target) {
    // The touched tooth is used without a null check, so CanWork must have accepted the target
    // first.
    TouchedTooth<HardTooth>(target)->_tartar = this;
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::REMOVE_TARTAR, 1);
    onDisableEffect.Add(this, &Tartar::DisableEffect);
    HandleAnim(true);
}

void Tartar::StopWork() {
    AudioManager::Instance()->StopSfxSound();
    DisableEffect();
}

void Tartar::WorkTick(engine::GameObject* target) { TouchedTooth<HardTooth>(target)->GetFixTooth(); }

void Tartar::DisableEffect() {
    onDisableEffect.Remove(this, &Tartar::DisableEffect);
    HandleAnim(false);
}

void Tartar::HandleAnim(bool isAction) { PlayWorkingAnim(_anim.get(), isAction); }

void Tartar::HandleHardTooth(HardTooth* tooth) {
    AudioManager::Instance()->StopSfxSound();
    _listHardTooth.Treat(tooth, Room(), 0.4f);
}
