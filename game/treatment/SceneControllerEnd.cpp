// The scene controller's end of a treatment: the break screen between stages, the zoom-out, the star burst and the reward screen.
#include "game/treatment/SceneController.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/screens/EndGameUI.h"
#include "game/screens/UIManager.h"
#include "game/screens/WarningPopup.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneControllerParts.h"

using engine::Vec3;
using SOUND = Configs::SOUND_INDEX;
using scene_parts::SetActive;
using scene_parts::Tweens;

void SceneController::ShowEndTaskUI() {
    AdsManager* ads = AdsManager::Instance.get();
    // During the first treatment the play count is 1, so no break screen appears; nor does it
    // without an advertisement manager or when that manager refuses.
    if (UserData::Instance()->PlayTime() <= 1 || !ads || !ads->CheckCanShowInter()) return;
    SetActive(_endTaskUI, true);
    engine::Image* logo = _logoImg.get();
    auto& tweens = Tweens();
    _endTaskSequence = tweens.NewSequence();
    _endTaskSequence.SetTarget(this);
    if (logo) {
        tweens.Kill(logo);
        // The zero-length fade makes the logo invisible first, so that the 2 s fade starts from
        // nothing.
        _endTaskSequence.Append(engine::DOFade(tweens, *logo, 0, 0)).Append(engine::DOFade(tweens, *logo, 1, 2));
    }
    _endTaskSequence.OnComplete([this] {
        // The break screen closes before the advertisement is asked for, so it is not left up
        // behind it.
        SetActive(_endTaskUI, false);
        if (AdsManager* policy = AdsManager::Instance.get()) policy->ShowInterstitial(nullptr, false);
    });
}

void SceneController::FinishTreatment() {
    if (!IsTreating()) return;
    // Set before the warning closes: from Ending on, OnClickBack and BackHome return at once, so
    // the finished treatment can no longer be left.
    _phase = Phase::Ending;
    if (WarningPopup* warning = UIManager::Instance()->warningPopup(); warning && warning->gameObject().activeSelf())
        warning->OnClickCancel();
}

void SceneController::ZoomOut() {
    // FinishTreatment must have run first; in any other phase, such as after leaving, no zoom or
    // reward is scheduled.
    if (_phase != Phase::Ending) return;
    AudioManager::Instance()->PlaySound(SOUND::HAPPY, 1);
    SetActive(_lightOn, false);
    auto& tweens = Tweens();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    // Both scalings are inserted at 0, so chair and patient shrink together over 1 s, each to 0.7
    // of its present scale; the burst follows when the sequence completes.
    if (engine::Transform* chair = _chair.get())
        _sequence.Insert(0, engine::DOScale(tweens, *chair, chair->localScale() * 0.7f, 1));
    if (Character* patient = _currentCharacter.get())
        _sequence.Insert(0, engine::DOScale(tweens, patient->transform(), patient->transform().localScale() * 0.7f, 1));
    _sequence.OnComplete([this] { ShowEndGameStarEffect(); });
}

void SceneController::ShowEndGameStarEffect() {
    AudioManager::Instance()->PlaySound(SOUND::END_GAME, 1);
    if (_endGameStarEffect) {
        if (engine::GameObject* burst = engine::ContentLoader::Instantiate(*_endGameStarEffect)) {
            // Without a patient the burst appears 3 units along y from the origin.
            Vec3 at = _currentCharacter ? _currentCharacter->transform().position() : Vec3{};
            burst->transform().SetPosition(at + Vec3{0, 3, 0});
            burst->transform().SetEulerAngles({});
            // The burst lasts 1.7 s and is gone before EndGame runs at 2.2 s; the reference kept
            // below lets StopTreatmentSchedule remove it sooner.
            gameObject().world().Destroy(burst, 1.7f);
            _endGameStarBurst = burst;
        }
    }
    // Stands outside the prefab check, so the reward follows even without a burst, about 3.2 s
    // after ZoomOut began.
    Invoke("EndGame", 2.2f);
}

// Counts the treatment once: a second call, or one after the player left, changes nothing.
void SceneController::EndGame() {
    if (_phase != Phase::Treating && _phase != Phase::Ending) return;
    _phase = Phase::Reward;
    UserData* user = UserData::Instance();
    // InitCharId reads this to keep the same patient off the next cards.
    user->SetLastCharacterDone(user->CurrentCharIndex());
    if (FirebaseManager* analytics = FirebaseManager::Instance.get()) {
        analytics->LogGame_EndModel(user->CurrentCharIndex());
        analytics->LogGame_FinishPlayingTime();
    }
    ActiveEndGameUI();
}

void SceneController::ActiveEndGameUI() {
    spdlog::info("Treatment of patient {} finished", UserData::Instance()->CurrentCharIndex());
    if (EndGameUI* reward = _endGameUI.get()) {
        reward->gameObject().SetActive(true);
        reward->SetupWinView();
    }
    // Listeners are told last, once the reward view is set up, and also when there is no reward
    // screen.
    onTreatmentFinished.Invoke();
}
