/*
 * Carries one load of composite at a time from the pot to a drilled tooth. ReceiveSensor handles
 * both places, and _isCement says whether there is a load to give.
 */
#include "game/teeth/decay/MedicalCement.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/decay/DecayTooth.h"

DEFINE_COMPONENT(MedicalCement) {
    t.Inherit<InstrumentsController>();
    t.Field("_listDecayTooth", &MedicalCement::_listDecayTooth);
    t.Field("_cement", &MedicalCement::_cement);
}

void MedicalCement::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!isGet) return;
    auto* tooth = TouchedTooth<DecayTooth>(obj);
    // The load is spent on one tooth, so a second drilled tooth is refused until the spatula is
    // refilled. GetCement moves the tooth on to YELLOW, which blocks a repeat.
    if (tooth && tooth->DecayToothState() == Configs::DECAY_TOOTH_STATE::DRILLED && _isCement) {
        // Pressed into the tooth, the cement blops as it does when taken from the pot.
        AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::COMPOSITE_RESIN, 1);
        ChangeState(false);
        tooth->GetCement();
        _listDecayTooth.Treat(tooth, Room(), 0.4f);
    }
    if (obj->CompareTag("MedicalCementBox")) {
        // Dipping a loaded spatula is silent and leaves it loaded.
        if (!_isCement) AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::COMPOSITE_RESIN, 1);
        ChangeState(true);
    }
}

void MedicalCement::ChangeState(bool isCement) {
    _isCement = isCement;
    if (engine::GameObject* load = _cement.get()) load->SetActive(isCement);
}
