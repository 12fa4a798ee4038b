#pragma once
// Tweens of a SpriteRenderer's colour; the renderer is the target, so tweens.Kill(&renderer) stops them.
//
//     DOFade(tweens, *glow, 0, 0.3f).OnComplete([this] { gameObject().SetActive(false); });
//     DOColor(tweens, *tooth, {1, 0.9f, 0.6f, 1}, 0.5f);
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;
class TweenManager;

Tween DOFade(TweenManager& tweens, SpriteRenderer& renderer, float alpha, float duration);
Tween DOColor(TweenManager& tweens, SpriteRenderer& renderer, Color color, float duration);

}  // namespace engine
