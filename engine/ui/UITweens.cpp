/*
 * Builds tweens from a getter, a setter and an end value, or hands graphics' colour and alpha to
 * the shared colour tweens.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/ColorTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

Tween DOFade(TweenManager& tweens, Graphic& graphic, float alpha, float duration) {
    return TweenAlpha(tweens, graphic, alpha, duration);
}

Tween DOFade(TweenManager& tweens, CanvasGroup& group, float alpha, float duration) {
    // Both lambdas hold the group by reference, so it must be alive whenever they run; its address
    // is the key for killing the tween.
    return tweens.To<float>(
        &group, [&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha, duration);
}

Tween DOColor(TweenManager& tweens, Graphic& graphic, Color color, float duration) {
    return TweenColor(tweens, graphic, color, duration);
}

Tween DOFillAmount(TweenManager& tweens, Image& image, float amount, float duration) {
    return tweens.To<float>(
        &image, [&image] { return image.fillAmount(); }, [&image](float f) { image.SetFillAmount(f); }, amount,
        duration);
}

}  // namespace engine
