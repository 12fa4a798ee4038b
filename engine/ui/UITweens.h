#pragma once
// Tweens of UI values; the component is the target, so tweens.Kill(&image) stops them.
//
//     DOFade(tweens, *popupGroup, 1, 0.25f).SetUpdate(true);
//     DOFillAmount(tweens, *timerBar, 0, 30).SetEase(Ease::Linear).OnComplete([this] { TimeUp(); });
//     DOColor(tweens, *label, {1, 0.8f, 0.2f, 1}, 0.3f);
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class TweenManager;

// An image's or a text's alpha.
Tween DOFade(TweenManager& tweens, Graphic& graphic, float alpha, float duration);
// A group's alpha: everything below it fades together.
Tween DOFade(TweenManager& tweens, CanvasGroup& group, float alpha, float duration);
Tween DOColor(TweenManager& tweens, Graphic& graphic, Color color, float duration);
Tween DOFillAmount(TweenManager& tweens, Image& image, float amount, float duration);

}  // namespace engine
