#include "game/mouth/cankersores/CottonSwab.h"

#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/mouth/cankersores/CankerSore.h"
#include "game/procedure/TargetList.h"

DEFINE_COMPONENT(CottonSwab) {
    t.Inherit<InstrumentsController>();
    t.Field("_listCankerSore", &CottonSwab::_listCankerSore);
}

void CottonSwab::Awake() {
    InstrumentsController::Awake();
    _totalCankerSore = static_cast<int>(_listCankerSore.size());
}

void CottonSwab::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!obj->CompareTag("CankerSore")) return;
    auto* sore = obj->GetComponent<CankerSore>();
    if (!sore) return;
    if (!isGet || sore->_isDone) return;
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::APPLY_GEL, 1);
    sore->GetMedical();
    HandleCankerSore(sore);
}

void CottonSwab::HandleCankerSore(CankerSore* cankerSore) {
    TreatTarget(_listCankerSore, cankerSore, _totalCankerSore, 0.3f);
}

engine::Vec3 CottonSwab::GetTargetPos() { return LastTargetPos(_listCankerSore); }
