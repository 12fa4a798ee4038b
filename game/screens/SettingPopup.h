#pragma once
// Music, sound and vibration switches. Each switch shows a red "off" mark over its picture while
// its option is off; the marks are rebuilt from the player data at every opening.
#include "game/screens/Popup.h"

class SettingPopup final : public Popup {
    COMPONENT_TYPE(SettingPopup)
public:
    engine::Ref<engine::GameObject> _icMusicOff;
    engine::Ref<engine::GameObject> _icSoundOff;
    engine::Ref<engine::GameObject> _icVibrateOff;
    engine::Ref<engine::Transform> _doctorImg;

    void SetUpSettingPopup();
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibrate();
    void OnClickClose();
};
