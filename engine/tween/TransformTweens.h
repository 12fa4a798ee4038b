#pragma once
// Tweens of a Transform, read and written through its accessors; the Transform is the target, so
// tweens.Kill(&transform) stops them.
//
//     DOLocalMoveX(tweens, tray, _hidePos, 0.4f).OnComplete([this] { Hide(); });
//     DOScale(tweens, hint, 1.8f, 0.2f).SetLoops(3, LoopType::Yoyo);
//     DOLocalRotate(tweens, needle, -27, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class TweenManager;

// Shortest: the nearest way round to the end angle (at most half a turn). Beyond360: turns by the
// plain difference of the angles, so 0 to 720 is two full turns.
enum class RotateMode { Shortest, Beyond360 };

Tween DOMove(TweenManager& tweens, Transform& transform, Vec3 position, float duration);
Tween DOMoveX(TweenManager& tweens, Transform& transform, float x, float duration);
Tween DOMoveY(TweenManager& tweens, Transform& transform, float y, float duration);
Tween DOLocalMove(TweenManager& tweens, Transform& transform, Vec3 localPosition, float duration);
Tween DOLocalMoveX(TweenManager& tweens, Transform& transform, float x, float duration);
Tween DOLocalMoveY(TweenManager& tweens, Transform& transform, float y, float duration);
Tween DOScale(TweenManager& tweens, Transform& transform, Vec3 localScale, float duration);
Tween DOScale(TweenManager& tweens, Transform& transform, float uniformScale, float duration);
// About z, in degrees (the game is 2D); world or local angles.
Tween DORotate(TweenManager& tweens, Transform& transform, float angle, float duration,
               RotateMode mode = RotateMode::Shortest);
Tween DOLocalRotate(TweenManager& tweens, Transform& transform, float angle, float duration,
                    RotateMode mode = RotateMode::Shortest);

}  // namespace engine
