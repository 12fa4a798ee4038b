#pragma once
// A tween of one value read and written through a getter and a setter: float, Vec2, Vec3 or Color.
#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

namespace detail {

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 LerpValue(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 LerpValue(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color LerpValue(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <TweenValue T>
class ValueTween : public TweenCore {
public:
    ValueTween(Object* target, std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : TweenCore(target, duration, Ease::OutQuad),
          end_(endValue),
          getter_(std::move(getter)),
          setter_(std::move(setter)) {}

protected:
    // The start is read when the tween really begins (after its delay, or when its sequence reaches
    // it), so tweens placed one after another start from where the previous one ended.
    void Begin() override { start_ = getter_(); }
    void Play(double, double to) override {
        Show(to == kBeforeStart ? 0.0f : duration > 0 ? static_cast<float>(to / duration) : 1.0f);
    }
    void ShowEnd() override { Show(EndsAtStart() && duration > 0 ? 0.0f : 1.0f); }

    T start_{};
    T end_;

private:
    void Show(float progress) {
        if (!TargetAlive()) return;
        if (progress <= 0)
            setter_(start_);
        else if (progress >= 1)
            setter_(end_);
        else
            setter_(LerpValue(start_, end_, EaseValue(ease, progress, flashes)));
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
};

}  // namespace detail
}  // namespace engine
