/*
 * Cures filled teeth tick by tick. The light registers itself on a touched tooth so that DoneFix
 * can call back HandleDecayTooth, which ticks the tooth off.
 */
#include "game/teeth/decay/UVLight.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/decay/DecayTooth.h"

DEFINE_COMPONENT(UVLight) {
    t.Inherit<InstrumentsController>();
    t.Field("_listDecayTooth", &UVLight::_listDecayTooth);
    t.Field("_anim", &UVLight::_anim);
}

void UVLight::ReceiveSensor(engine::GameObject* obj, bool) {
    // Done for a touched tooth in whatever state, since CanWork decides later whether it can be
    // cured.
    if (DecayTooth* tooth = TouchedTooth<DecayTooth>(obj)) tooth->_uvLight = this;
}

// A cured tooth gets no hum.
bool UVLight::CanWork(engine::GameObject* target) const {
    DecayTooth* tooth = TouchedTooth<DecayTooth>(target);
    return tooth && tooth->DecayToothState() == Configs::DECAY_TOOTH_STATE::YELLOW && !tooth->_isDone;
}

void UVLight::StartWork(engine::GameObject*) {
    AudioManager::Instance()->PlaySfxSound(Configs::SOUND_INDEX::PURPLE_LIGHT, 1);
    HandleAnim(true);
}

// Only the hum ends here; the glow stays on until the light is dropped.
void UVLight::StopWork() { AudioManager::Instance()->StopSfxSound(); }

void UVLight::WorkTick(engine::GameObject* target) { TouchedTooth<DecayTooth>(target)->FixTooth(); }

void UVLight::HandleDecayTooth(DecayTooth* tooth) { _listDecayTooth.Treat(tooth, Room(), 0.4f); }
