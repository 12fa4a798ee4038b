/*
 * Runs the reward screen from the gift box to the payout. SetupWinView plays the box's two
 * animations; the end of the second shows the prizes, fixes the base reward and starts the needle,
 * whose angle Update turns into `_curMultiply` until a button stops it. Declining, or an ad that
 * succeeds, leads to Pay. `_opening` and `_isRewarded` together decide whether an ad's answer
 * still counts.
 */
#include "game/screens/EndGameUI.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/screens/UIManager.h"
#include "game/services/AdsManager.h"

DEFINE_COMPONENT(EndGameUI) {
    t.Field("_anim", &EndGameUI::_anim);
    t.Field("_light", &EndGameUI::_light);
    t.Field("_mainView", &EndGameUI::_mainView);
    t.Field("_winVfxArr", &EndGameUI::_winVfxArr);
    t.Field("_rotor", &EndGameUI::_rotor);
    t.Field("_isAllowClick", &EndGameUI::_isAllowClick);
    t.Field("_lbRewardMultiply", &EndGameUI::_lbRewardMultiply);
    t.Field("_lbReward", &EndGameUI::_lbReward);
    t.Field("_rotorRange", &EndGameUI::_rotorRange);
    t.Method("OnClickReward", &EndGameUI::OnClickReward);
    t.Method("OnClickNoThanks", &EndGameUI::OnClickNoThanks);
    t.Method("OnClickHide", &EndGameUI::OnClickHide);
}

namespace {
constexpr int kRatingAfterTreatments = 3;

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.get()) o->SetActive(on);
}
void ShowCoins(const engine::Ref<engine::Text>& label, int coins) {
    if (engine::Text* text = label.get()) text->SetText("+" + std::to_string(coins));
}
}  // namespace

int EndGameUI::MultiplierAt(float eulerZ) {
    // Folds the angle into 0 to 180, so both sides of the dial score alike: -10 and 350 both
    // become 10, which pays x4. fmod keeps the sign, hence the correction for negatives.
    double a = std::fmod(static_cast<double>(eulerZ), 360.0);
    if (a < 0) a += 360;
    if (a > 180) a = 360 - a;
    if (a <= 6.5) return 5;
    if (a <= 14.5) return 4;
    if (a <= 21.5) return 3;
    return 2;
}

void EndGameUI::Update() {
    if (!_isSpining) return;
    if (engine::Transform* rotor = _rotor.get()) _curMultiply = MultiplierAt(rotor->localEulerAngles().z);
    ShowCoins(_lbRewardMultiply, _baseRewardValue * _curMultiply);
}

void EndGameUI::SetupWinView() {
    // Gives this opening its own number, which makes answers to ads asked for earlier
    // recognisable.
    ++_opening;
    _isRewarded = false;
    for (auto& vfx : _winVfxArr) SetActive(vfx, false);
    SetActive(_mainView, false);
    if (engine::SkeletonAnimation* light = _light.get()) light->gameObject().SetActive(false);
    engine::SkeletonAnimation* box = _anim.get();
    if (!box) return;
    box->state().SetAnimation(0, "drop", false);
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::GIFT_BOX, 1);
    // Queued behind the drop on the same track. Both listeners wait for this one animation to
    // complete, and each removes itself when called.
    if (engine::TrackEntry* open = box->state().AddAnimation(0, "open", false, 0)) {
        open->complete.Add(this, &EndGameUI::OnActiveVfx);
        open->complete.Add(this, &EndGameUI::OnAnimationComplete);
    }
}

void EndGameUI::OnActiveVfx(engine::TrackEntry* entry) {
    entry->complete.Remove(this, &EndGameUI::OnActiveVfx);
    for (auto& vfx : _winVfxArr) SetActive(vfx, true);
    SetActive(_mainView, true);
    // OnClickHide does nothing while this is false, so the prizes cannot be dismissed that way.
    _isAllowClick = false;
    // 10 to 14 coins, the upper bound being excluded; the best multiplier makes that 50 to 70.
    _baseRewardValue = gameObject().world().random().Range(10, 15);
    ShowCoins(_lbReward, _baseRewardValue);
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitial(nullptr, false);
    StartRotor();
}

// The light behind the opened box.
void EndGameUI::OnAnimationComplete(engine::TrackEntry* entry) {
    entry->complete.Remove(this, &EndGameUI::OnAnimationComplete);
    engine::SkeletonAnimation* light = _light.get();
    if (!light) return;
    light->gameObject().SetActive(true);
    light->state().SetAnimation(0, "open_star_idle", true);
}

void EndGameUI::StartRotor() {
    _isSpining = true;
    engine::Transform* rotor = _rotor.get();
    if (!rotor) return;
    // The swing starts at one end and takes a second to reach the other, then the yoyo loop brings
    // it back.
    rotor->SetLocalEulerAngles({0, 0, _rotorRange});
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    tweens.Kill(rotor);
    engine::DOLocalRotate(tweens, *rotor, -_rotorRange, 1)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void EndGameUI::StopRotor() {
    // Update stops reading the angle, so `_curMultiply` stays at the value last shown and an ad
    // pays exactly that.
    _isSpining = false;
    if (engine::Transform* rotor = _rotor.get()) gameObject().world().System<engine::TweenManager>().Kill(rotor);
}

void EndGameUI::OnClickReward() {
    if (_isRewarded) return;
    StopRotor();
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    // The answer may come after the screen is gone, was opened again or has paid through the other
    // button. The weak reference, the captured number and the flag cover these in turn: an ad
    // asked for in opening 1 and answered in opening 2 pays nothing.
    ads->ShowReward([self = engine::Ref<EndGameUI>(this), opening = _opening](bool success) {
        EndGameUI* wheel = self.get();
        if (!wheel || wheel->_opening != opening || wheel->_isRewarded) return;
        // A failed ad leaves `_isRewarded` false, so the player can still try again or decline.
        if (success) wheel->Pay(wheel->_baseRewardValue * wheel->_curMultiply);
        else UIManager::Instance()->ShowNoAdsToast();
    });
}

void EndGameUI::OnClickNoThanks() {
    if (_isRewarded) return;
    StopRotor();
    Pay(_baseRewardValue);
}

void EndGameUI::OnClickHide() {
    if (_isAllowClick) gameObject().SetActive(false);
}

void EndGameUI::Pay(int coins) {
    // Pay does not test the flag itself; callers must do so first.
    _isRewarded = true;
    UserData* user = UserData::Instance();
    user->AddCoin(coins);
    UIManager::room.ShowHomeUI();
    // Equality, so a higher count does not ask again.
    if (user->PlayingTimeCount() == kRatingAfterTreatments) UIManager::Instance()->ShowRatingPopup();
}
