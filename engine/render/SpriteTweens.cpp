/*
 * Forwards to the generic colour tweens, which keep a reference to the renderer, so it must
 * outlive the tween or have it killed.
 */
#include "engine/render/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ColorTweens.h"

namespace engine {

Tween DOFade(TweenManager& tweens, SpriteRenderer& renderer, float alpha, float duration) {
    return TweenAlpha(tweens, renderer, alpha, duration);
}

Tween DOColor(TweenManager& tweens, SpriteRenderer& renderer, Color color, float duration) {
    return TweenColor(tweens, renderer, color, duration);
}

}  // namespace engine
