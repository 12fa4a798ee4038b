#pragma once
// Fade and colour tweens for anything drawn with a colour (a sprite, a UI graphic): a type with
// color() and SetColor(Color). The drawn component is the target, so Kill(&it) stops them.
#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <class Tinted>
Tween TweenAlpha(TweenManager& tweens, Tinted& target, float alpha, float duration) {
    return tweens.To<float>(
        &target, [&target] { return target.color().a; },
        [&target](float a) {
            Color c = target.color();
            c.a = a;
            target.SetColor(c);
        },
        alpha, duration);
}

template <class Tinted>
Tween TweenColor(TweenManager& tweens, Tinted& target, Color color, float duration) {
    return tweens.To<Color>(
        &target, [&target] { return target.color(); }, [&target](Color c) { target.SetColor(c); }, color, duration);
}

}  // namespace engine
