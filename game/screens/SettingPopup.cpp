/*
 * Flips the three option switches and stores their state in the player data. SetUpSettingPopup
 * copies the stored options onto the "off" marks at opening; from then on each toggle takes its
 * new value from its own mark through FlipMark. Marks and data stay in step because a toggle
 * changes both.
 */
#include "game/screens/SettingPopup.h"

#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/screens/DoctorSlide.h"

DEFINE_COMPONENT(SettingPopup) {
    t.Inherit<Popup>();
    t.Field("_icMusicOff", &SettingPopup::_icMusicOff);
    t.Field("_icSoundOff", &SettingPopup::_icSoundOff);
    t.Field("_icVibrateOff", &SettingPopup::_icVibrateOff);
    t.Field("_doctorImg", &SettingPopup::_doctorImg);
    t.Method("ToggleMusic", &SettingPopup::ToggleMusic);
    t.Method("ToggleSound", &SettingPopup::ToggleSound);
    t.Method("ToggleVibrate", &SettingPopup::ToggleVibrate);
    t.Method("OnClickClose", &SettingPopup::OnClickClose);
}

namespace {
void ShowMark(const engine::Ref<engine::GameObject>& mark, bool isShow) {
    if (engine::GameObject* m = mark.get()) m->SetActive(isShow);
}

// The option's new state is what the mark showed: a shown "off" mark means the switch turns on.
bool FlipMark(engine::GameObject& mark) {
    // Read before the change: a visible mark gives true and is hidden, so the option goes on; a
    // hidden one gives false.
    bool wasOff = mark.activeSelf();
    mark.SetActive(!wasOff);
    return wasOff;
}
}  // namespace

void SettingPopup::SetUpSettingPopup() {
    UserData* user = UserData::Instance();
    ShowMark(_icMusicOff, !user->IsMusic());
    ShowMark(_icSoundOff, !user->IsSound());
    ShowMark(_icVibrateOff, !user->IsVibration());
    if (engine::Transform* doctor = _doctorImg.get()) SlideDoctorIn(*doctor);
}

void SettingPopup::ToggleMusic() {
    engine::GameObject* mark = _icMusicOff.get();
    // Without its mark the switch has no state to flip, so the option stays unchanged.
    if (!mark) return;
    UserData::Instance()->SetIsMusic(FlipMark(*mark));
    AudioManager::Instance()->PlayMusic(0);
}

void SettingPopup::ToggleSound() {
    if (engine::GameObject* mark = _icSoundOff.get()) UserData::Instance()->SetIsSound(FlipMark(*mark));
}

void SettingPopup::ToggleVibrate() {
    engine::GameObject* mark = _icVibrateOff.get();
    if (!mark) return;
    // Kept in a variable because it is needed twice; a second FlipMark would flip the mark back.
    bool on = FlipMark(*mark);
    UserData::Instance()->SetIsVibration(on);
    if (on) engine::Application::Vibrate();  // a 100 ms buzz on phones; a shake of the window here
}

void SettingPopup::OnClickClose() { OnClickHide(); }
