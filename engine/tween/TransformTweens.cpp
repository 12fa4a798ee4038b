/*
 * Builds tweens that read and write a Transform through getter and setter lambdas, and hands them
 * to the TweenManager, which steps them. Moves and scales go through To<T>; rotations pass an
 * AngleTween to Start instead, because their way round depends on the starting angle. The lambdas
 * hold the Transform by reference, so it is also given as the target, whose liveness the manager
 * checks before each step.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// The way round is settled when the turn begins, since it depends on the start. The start is moved
// by whole turns rather than the end, so the tween ends on exactly the angle asked for.
class AngleTween final : public detail::ValueTween<float> {
public:
    AngleTween(Transform& t, std::function<float()> getter, std::function<void(float)> setter, float angle,
               float duration, RotateMode mode)
        : ValueTween<float>(&t, std::move(getter), std::move(setter), angle, duration), mode_(mode) {}

private:
    void Begin() override {
        // Must come first: it reads start_, from which the turn is computed.
        ValueTween<float>::Begin();
        if (mode_ != RotateMode::Shortest) return;
        // fmod keeps the sign of the difference, so turn lies between -360 and 360 and one
        // correction brings it within half a turn. From 350 to 10 the difference is -340, which
        // becomes 20, and start_ moves to -10. A difference of exactly 180 or -180 keeps its
        // direction.
        float turn = std::fmod(end_ - start_, 360.0f);
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        start_ = end_ - turn;
    }

    RotateMode mode_;
};

}  // namespace

Tween DOMove(TweenManager& tweens, Transform& t, Vec3 position, float duration) {
    return tweens.To<Vec3>(&t, [&t] { return t.position(); }, [&t](Vec3 p) { t.SetPosition(p); }, position, duration);
}

Tween DOMoveX(TweenManager& tweens, Transform& t, float x, float duration) {
    return tweens.To<float>(
        &t, [&t] { return t.position().x; },
        [&t](float v) {
            // The position is read afresh at each write, so y and z keep what other code, or a
            // DOMoveY running alongside, has given them.
            Vec3 p = t.position();
            p.x = v;
            t.SetPosition(p);
        },
        x, duration);
}

Tween DOMoveY(TweenManager& tweens, Transform& t, float y, float duration) {
    return tweens.To<float>(
        &t, [&t] { return t.position().y; },
        [&t](float v) {
            Vec3 p = t.position();
            p.y = v;
            t.SetPosition(p);
        },
        y, duration);
}

Tween DOLocalMove(TweenManager& tweens, Transform& t, Vec3 localPosition, float duration) {
    return tweens.To<Vec3>(&t, [&t] { return t.localPosition(); }, [&t](Vec3 p) { t.SetLocalPosition(p); },
                           localPosition, duration);
}

Tween DOLocalMoveX(TweenManager& tweens, Transform& t, float x, float duration) {
    return tweens.To<float>(
        &t, [&t] { return t.localPosition().x; },
        [&t](float v) {
            Vec3 p = t.localPosition();
            p.x = v;
            t.SetLocalPosition(p);
        },
        x, duration);
}

Tween DOLocalMoveY(TweenManager& tweens, Transform& t, float y, float duration) {
    return tweens.To<float>(
        &t, [&t] { return t.localPosition().y; },
        [&t](float v) {
            Vec3 p = t.localPosition();
            p.y = v;
            t.SetLocalPosition(p);
        },
        y, duration);
}

Tween DOScale(TweenManager& tweens, Transform& t, Vec3 localScale, float duration) {
    return tweens.To<Vec3>(&t, [&t] { return t.localScale(); }, [&t](Vec3 s) { t.SetLocalScale(s); }, localScale,
                           duration);
}

Tween DOScale(TweenManager& tweens, Transform& t, float uniformScale, float duration) {
    // The z scale is driven to the same value as x and y.
    return DOScale(tweens, t, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

Tween DORotate(TweenManager& tweens, Transform& t, float angle, float duration, RotateMode mode) {
    return tweens.Start(std::make_shared<AngleTween>(
        t, [&t] { return t.eulerAngles().z; },
        [&t](float z) {
            // The x and y angles are read back at each write, so the tween holds no stale copy of
            // them.
            Vec3 e = t.eulerAngles();
            e.z = z;
            t.SetEulerAngles(e);
        },
        angle, duration, mode));
}

Tween DOLocalRotate(TweenManager& tweens, Transform& t, float angle, float duration, RotateMode mode) {
    return tweens.Start(std::make_shared<AngleTween>(
        t, [&t] { return t.localEulerAngles().z; },
        [&t](float z) {
            Vec3 e = t.localEulerAngles();
            e.z = z;
            t.SetLocalEulerAngles(e);
        },
        angle, duration, mode));
}

}  // namespace engine
