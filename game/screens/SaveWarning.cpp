/*
 * Mirrors the settings store's cannotSave() flag on screen. OnEnable applies it unconditionally;
 * after that Update compares it with _showing each frame and calls Show only on a change.
 */
#include "game/screens/SaveWarning.h"

#include "engine/core/GameObject.h"
#include "engine/data/SettingsStore.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(SaveWarning) {
    t.Field("_shown", &SaveWarning::_shown);
    t.Field("_sentence", &SaveWarning::_sentence);
}

void SaveWarning::OnEnable() { Show(engine::SettingsStore::Get().cannotSave()); }

void SaveWarning::Update() {
    bool cannotSave = engine::SettingsStore::Get().cannotSave();
    if (cannotSave != _showing) Show(cannotSave);
}

void SaveWarning::Show(bool cannotSave) {
    _showing = cannotSave;
    if (engine::GameObject* shown = _shown.get()) shown->SetActive(cannotSave);
    // On recovery the text is left as it was; only _shown is hidden.
    if (engine::Text* sentence = _sentence.get(); sentence && cannotSave)
        sentence->SetText("Progress is not being saved: " + engine::SettingsStore::Get().unsavedReason() + ".");
}
