#pragma once
// Handle to a tween sequence: tweens and callbacks on one timeline, played as one tween.
//
//     auto s = tweens.NewSequence();
//     s.AppendInterval(0.7f).Append(DOMove(tweens, hand, end, 1).SetEase(Ease::OutCubic)).AppendInterval(1);
//     s.OnComplete([this] { ShowAgain(); });
//
// Build it in the frame it is made: once it has been stepped, placing more is ignored. A placed
// tween belongs to the sequence: Kill(target) and KillAll see only the sequence, killing the
// sequence kills it, and the sequence's pause and real-time setting rule it. Configure it before
// placing it, since its length is taken then; its delay is part of the timeline, and an endless one
// plays one loop. Callbacks, and the completions of placed tweens, run when the playhead passes them
// forwards, so not on the backward half of a yoyo loop. A sequence dies silently with the target of
// any tween in it.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Object;

class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start time of the tween placed last, so the two play together.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    // Gives the sequence an identity for Kill(target), and ties its life to that object: a
    // sequence of only callbacks would otherwise outlive the component its callbacks use.
    Sequence& SetTarget(Object* target);

    // The same settings as a single tween (a sequence's own ease is Linear by default).
    Sequence& SetEase(Ease ease, int flashes = kDefaultFlashes) {
        Tween::SetEase(ease, flashes);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        Tween::SetLoops(count, type);
        return *this;
    }
    Sequence& SetUpdate(bool realTime) {
        Tween::SetUpdate(realTime);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& OnStepComplete(std::function<void()> callback) {
        Tween::OnStepComplete(std::move(callback));
        return *this;
    }

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace engine
