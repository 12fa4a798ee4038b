/*
 * Turns the first contact with a sore into a dab: a sound, the gel, and a report to the list.
 */
#include "game/mouth/cankersores/CottonSwab.h"

#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/mouth/cankersores/CankerSore.h"

DEFINE_COMPONENT(CottonSwab) {
    t.Inherit<InstrumentsController>();
    t.Field("_listCankerSore", &CottonSwab::_listCankerSore);
}

void CottonSwab::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!obj->CompareTag(WorksOn().tag)) return;
    auto* sore = obj->GetComponent<CankerSore>();
    if (!sore) return;
    // GetMedical sets _isDone at once, so touching a sore again while its gel grows does nothing.
    if (!isGet || sore->_isDone) return;
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::APPLY_GEL, 1);
    sore->GetMedical();
    HandleCankerSore(sore);
}

void CottonSwab::HandleCankerSore(CankerSore* cankerSore) { _listCankerSore.Treat(cankerSore, Room(), 0.3f); }
