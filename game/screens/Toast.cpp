/*
 * Starts a toast's tweens and its removal from a single ShowToast call. With a time of 3 s, the
 * scale grows to 1.3 in 0.25 s and settles over 2 s, the fade runs from 2 s to 2.5 s, the rise
 * takes the full 3 s, and the object is destroyed at about 3.1 s.
 */
#include "game/screens/Toast.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"

DEFINE_COMPONENT(Toast) {
    t.Field("_duration", &Toast::_duration);
    t.Field("_text", &Toast::_text);
    t.Field("_canvasGroup", &Toast::_canvasGroup);
    t.Field("_icon", &Toast::_icon);
}

void Toast::ShowToast(const std::string& mess, float height, float time, const engine::Sprite* icon) {
    if (engine::Text* text = _text.get()) text->SetText(mess);
    if (engine::Image* picture = _icon.get()) {
        picture->SetSprite(icon);
        picture->gameObject().SetActive(icon != nullptr);
    }
    transform().SetLocalScale({1, 1, 1});
    _duration = time;
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    // The time must exceed 1: both this fade's delay and the settling tween take time - 1 seconds.
    if (engine::CanvasGroup* group = _canvasGroup.get())
        engine::DOFade(tweens, *group, 0, 0.5f).SetDelay(time - 1).SetUpdate(true);
    engine::Sequence pop = tweens.NewSequence();
    pop.Append(engine::DOScale(tweens, transform(), 1.3f, 0.25f).SetEase(engine::Ease::OutSine))
        .Append(engine::DOScale(tweens, transform(), 1, time - 1).SetEase(engine::Ease::InOutSine))
        .SetUpdate(true);
    engine::DOLocalMoveY(tweens, transform(), transform().localPosition().y + height, _duration)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true);
    // The extra 0.1 s lets the rise finish before its transform is destroyed.
    StartCoroutine(DestroyAfter(_duration + 0.1f));
}

// A delayed Destroy counts game time; the toast must also go while the game is paused.
engine::Routine Toast::DestroyAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    gameObject().world().Destroy(&gameObject());
}
