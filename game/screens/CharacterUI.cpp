/*
 * Fills a card for one patient and keeps its bubble moving. SetupCharUI stores the id, which also
 * selects the figure, the bubble's place and the border colour, then hands over to
 * SetupToothPopup. When the pop-out ends, StartPulse begins an endless loop that KillTween can
 * stop. A tap gives the stored id to UserData before the loading screen starts.
 */
#include "game/screens/CharacterUI.h"

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/screens/Loading.h"

DEFINE_COMPONENT(CharacterUI) {
    t.Field("_charSkeletonArr", &CharacterUI::_charSkeletonArr);
    t.Field("_teethPopupPosArr", &CharacterUI::_teethPopupPosArr);
    t.Field("_toothPopup", &CharacterUI::_toothPopup);
    t.Field("_popupBorder", &CharacterUI::_popupBorder);
    t.Field("_toothImg", &CharacterUI::_toothImg);
    t.Field("_toothSprite", &CharacterUI::_toothSprite);
    t.Field("_popupColor", &CharacterUI::_popupColor);
    t.Method("OnClickCharUI", &CharacterUI::OnClickCharUI);
}

void CharacterUI::SetupCharUI(int id) {
    _charId = id;
    // A negative id, such as the default -1, turns into a huge index and fails the size checks, so
    // a missing entry leaves its part out.
    const auto index = static_cast<size_t>(id);
    if (index < _charSkeletonArr.size() && _charSkeletonArr[index])
        engine::ContentLoader::Instantiate(*_charSkeletonArr[index], &transform());
    SetupToothPopup(id);
}

void CharacterUI::SetupToothPopup(int id) {
    engine::Transform* bubble = _toothPopup.get();
    if (!bubble) return;
    // Drawn over the figure just added.
    bubble->SetAsLastSibling();
    engine::Random& random = gameObject().world().random();
    // The upper bound is excluded: 0 or 1.
    int picture = random.Range(0, 2);
    if (engine::Image* tooth = _toothImg.get(); tooth && static_cast<size_t>(picture) < _toothSprite.size())
        tooth->SetSprite(_toothSprite[static_cast<size_t>(picture)]);
    const auto index = static_cast<size_t>(id);
    if (engine::Image* border = _popupBorder.get(); border && index < _popupColor.size())
        border->SetColor(_popupColor[index]);
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    // Tweens left from an earlier setup would pull the bubble against the new ones.
    tweens.Kill(bubble);
    _posSequence = tweens.NewSequence();
    if (index < _teethPopupPosArr.size())
        _posSequence.Append(engine::DOLocalMove(tweens, *bubble, _teethPopupPosArr[index], 0.5f));
    // Runs alongside the move. 0.8 is the resting size from which each pulse starts and to which
    // it returns; with no listed position the bubble only scales.
    _posSequence.Join(engine::DOScale(tweens, *bubble, 0.8f, 0.5f));
    _posSequence.OnComplete([this] { StartPulse(); });
}

void CharacterUI::StartPulse() {
    engine::Transform* bubble = _toothPopup.get();
    if (!bubble) return;
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    // Each card waits its own 1 to 3 seconds, so the bubbles pulse out of step.
    int delay = gameObject().world().random().Range(1, 4);
    _scaleSequence = tweens.NewSequence();
    // The wait is inside the loop, so it comes back before each double beat: with a delay of 2,
    // one loop takes 2 + 4 * 0.2 = 2.8 seconds.
    _scaleSequence.AppendInterval(static_cast<float>(delay))
        .Append(engine::DOScale(tweens, *bubble, 1, 0.2f))
        .Append(engine::DOScale(tweens, *bubble, 0.8f, 0.2f))
        .Append(engine::DOScale(tweens, *bubble, 1, 0.2f))
        .Append(engine::DOScale(tweens, *bubble, 0.8f, 0.2f))
        .SetLoops(-1);
}

void CharacterUI::KillTween() {
    // The card may be popping out or already pulsing, so both handles are killed.
    _posSequence.Kill();
    _scaleSequence.Kill();
}

void CharacterUI::OnClickCharUI() {
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::CHOOSING_CHAR, 1);
    UserData::Instance()->SetCurrentCharIndex(_charId);
    Loading::Instance()->LoadingScreen(2, 3);
}
