#include "engine/render/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween DOFade(TweenManager& tweens, SpriteRenderer& renderer, float alpha, float duration) {
    return tweens.To<float>(
        &renderer, [&renderer] { return renderer.color().a; },
        [&renderer](float a) {
            Color c = renderer.color();
            c.a = a;
            renderer.SetColor(c);
        },
        alpha, duration);
}

Tween DOColor(TweenManager& tweens, SpriteRenderer& renderer, Color color, float duration) {
    return tweens.To<Color>(
        &renderer, [&renderer] { return renderer.color(); }, [&renderer](Color c) { renderer.SetColor(c); }, color,
        duration);
}

}  // namespace engine
