#pragma once
// The playhead shared by value tweens and sequences: delay, loops, easing settings, callbacks and
// the target's liveness. Subclasses only say how a position on one loop's timeline is shown.
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::detail {

class TweenCore {
public:
    // A timeline position "before the start", so that events sitting at 0 are still ahead of it.
    static constexpr double kBeforeStart = -1;
    // Frame times are floats that add up with rounding; a playhead this close to a mark has reached it.
    static constexpr double kSnap = 1e-6;

    TweenCore(Object* target, float seconds, Ease defaultEase);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Own time, delay included, from the first step on; a sequence drives its children this way.
    void GoTo(double time);
    void Advance(double seconds) { GoTo((position_ < 0 ? 0 : position_) + seconds); }
    // Ends the tween; with `complete` it first jumps to its end value and runs OnComplete.
    void Kill(bool complete);
    // Shows the final state (delay and loops skipped) without running any callback.
    void JumpToEnd();
    virtual bool TargetAlive() const { return !targetLife_ || targetLife_->alive; }
    // Drops the callbacks of a dead tween, and with them any handle they hold to it; never while
    // one of them runs.
    virtual void ReleaseCallbacks();

    bool killed() const { return killed_; }
    // Not stepped yet: it can still be configured or placed in a sequence.
    bool fresh() const { return position_ == -std::numeric_limits<double>::infinity(); }
    // Delay plus every loop; infinite for endless loops.
    double Span() const;

    Object* target() const { return target_; }
    void SetTarget(Object* target);

    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease;
    int flashes = kDefaultFlashes;
    bool realTime = false;
    bool paused = false;
    bool inSequence = false;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;

protected:
    // Called once, when the playhead first leaves the delay: value tweens read their start here.
    virtual void Begin() {}
    // Shows the move from `from` to `to` on one loop's timeline (0..duration, already turned round
    // for backward yoyo loops); `from` may be kBeforeStart.
    virtual void Play(double from, double to) = 0;
    // Puts everything back to the state of the timeline's start, before a restarted loop.
    virtual void Rewind() {}
    virtual void ShowEnd() = 0;
    // With an even number of yoyo loops the last pass ends where the first began.
    bool EndsAtStart() const { return loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0; }
    virtual void MarkKilled() { killed_ = true; }

private:
    void MoveBack(double from, double to);
    void Finish();
    bool Reversed(long loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    long LoopAt(double local) const;
    // Position inside `loop` of a time since the delay's end, 0..duration.
    double Within(long loop, double local) const;
    double Turned(long loop, double within) const { return Reversed(loop) ? duration - within : within; }
    double TimelineAt(double local) const;

    Object* target_ = nullptr;
    std::shared_ptr<LifeToken> targetLife_;
    double position_ = -std::numeric_limits<double>::infinity();
    bool started_ = false;
    bool killed_ = false;
};

}  // namespace engine::detail
