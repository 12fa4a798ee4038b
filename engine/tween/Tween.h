#pragma once
// The caller's handle to a running tween. Copies share the tween; once the tween has finished or
// was killed (or for a default-constructed handle) every call is a harmless no-op.
//
//     auto t = DOMove(tweens, transform(), {1, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Done(); });
//     t.Kill();  // stops where it is; OnComplete does not run
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Running or waiting: not finished, not killed.
    bool IsActive() const { return core_ && !core_->killed(); }
    bool IsPlaying() const { return IsActive() && !core_->paused; }

    // The default ease is OutQuad; `flashes` only shapes Ease::Flash.
    Tween& SetEase(Ease ease, int flashes = kDefaultFlashes);
    Tween& SetDelay(float seconds);
    // count -1 loops endlessly; OnComplete runs after the last loop.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time goes on when the game's time scale is 0 (popups, toasts); game time is the default.
    Tween& SetUpdate(bool realTime);
    Tween& OnComplete(std::function<void()> callback);
    // After every loop, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);

    // Pause and Play act on a tween on its own; one placed in a sequence follows its sequence.
    void Pause();
    void Play();
    // Stops the tween where it is; OnComplete runs only with `complete`, after a jump to the end value.
    void Kill(bool complete = false);

    // For the owners of custom tween kinds and for sequences; empty for an empty handle.
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    detail::TweenCore* Live() const { return IsActive() ? core_.get() : nullptr; }

    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
