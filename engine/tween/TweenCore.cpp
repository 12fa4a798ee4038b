/*
 * Moves a tween's playhead and turns each move into Play calls on single loops. GoTo is the
 * centre: it waits out the delay, calls Begin once, walks the loops passed and ends in Finish,
 * while MoveBack handles a time earlier than the last. Play and the callbacks may kill the tween
 * or destroy its target, so both are checked again after they run. position_ starts at minus
 * infinity, which marks a tween not yet stepped.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

TweenCore::TweenCore(Object* target, float seconds, Ease defaultEase) : duration(seconds), ease(defaultEase) {
    SetTarget(target);
}

void TweenCore::SetTarget(Object* target) {
    target_ = target;
    // The shared token can still be asked about liveness after the object itself is gone.
    targetLife_ = target ? target->Life() : nullptr;
}

double TweenCore::Span() const {
    // Without a length the loop count is ignored, so even an endless tween ends once its delay is
    // over.
    if (duration <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

// A loop's end belongs to that loop, so reaching it exactly completes the loop in that step.
long TweenCore::LoopAt(double local) const {
    if (local <= 0 || loops == 0 || loops == 1) return 0;
    const double d = duration;
    long loop = static_cast<long>(local / d);
    // With duration 2 and local 4 the division gives loop 2, but nothing is left over, so the time
    // counts as the end of loop 1.
    if (loop > 0 && local - static_cast<double>(loop) * d < kSnap) --loop;
    if (loops > 0) loop = std::min<long>(loop, loops - 1);
    return loop;
}

double TweenCore::Within(long loop, double local) const {
    const double d = duration;
    const double within = std::clamp(local - static_cast<double>(loop) * d, 0.0, d);
    return within > d - kSnap ? d : within;
}

double TweenCore::TimelineAt(double local) const {
    const long loop = LoopAt(local);
    return Turned(loop, Within(loop, local));
}

void TweenCore::GoTo(double time) {
    if (killed_) return;
    const double span = Span();
    // Landing exactly on span makes the final test for Finish() hold, and lets later calls past
    // the end return at the equality check, so a placed tween does not complete again each frame.
    if (time > span - kSnap) time = span;
    const double from = position_;
    if (time == from) return;
    position_ = time;
    if (time < from) {
        MoveBack(from, time);
        return;
    }
    if (time < delay) return;
    if (!started_) {
        started_ = true;
        Begin();
        if (killed_) return;
    }
    if (duration <= 0) {
        Play(kBeforeStart, 0);
        if (killed_) return;
        if (!TargetAlive()) {
            // A placed tween is left unmarked: SequenceCore::TargetAlive() skips killed children,
            // so marking it would hide the lost target and the sequence would play on.
            if (!inSequence) MarkKilled();
            return;
        }
        if (onStepComplete) onStepComplete();
        if (!killed_) Finish();
        return;
    }

    // Walk loop by loop, so a sequence runs the callbacks of every loop it passes, in order.
    const double a = from - delay;
    const double b = time - delay;
    const double d = duration;
    const long first = a < 0 ? 0 : LoopAt(a);
    const long last = LoopAt(b);
    // With duration 1, three Restart loops and no delay, a step from 0.8 to 2.3 plays 0.8 to 1,
    // then a whole loop, then up to 0.3, and runs onStepComplete twice.
    for (long loop = first; loop <= last; ++loop) {
        const bool fresh = !(loop == first && a >= 0);
        const double withinFrom = fresh ? 0 : Within(loop, a);
        // The previous step stopped exactly at this loop's end; going on would run its
        // onStepComplete a second time.
        if (!fresh && withinFrom >= d) continue;
        const double withinTo = loop == last ? Within(loop, b) : d;
        if (fresh && loop > 0 && loopType == LoopType::Restart) Rewind();
        const double timelineFrom = fresh ? (Reversed(loop) ? d : kBeforeStart) : Turned(loop, withinFrom);
        Play(timelineFrom, Turned(loop, withinTo));
        if (killed_) return;
        if (!TargetAlive()) {
            if (!inSequence) MarkKilled();
            return;
        }
        if (withinTo >= d && onStepComplete) {
            onStepComplete();
            if (killed_) return;
        }
    }
    if (time >= span) Finish();
}

// Only a sequence moves its children backwards (yoyo, restart); no callback runs on the way back.
void TweenCore::MoveBack(double from, double to) {
    if (!started_ || from < delay) return;
    if (to < delay) {
        Play(TimelineAt(from - delay), kBeforeStart);
        return;
    }
    const double a = from - delay;
    const double b = to - delay;
    const long loop = LoopAt(b);
    // Loops in between are not walked. With duration 1 and Restart loops, going from 2.5 to 1.25
    // plays loop 1 from its end, 1, to 0.25.
    const double timelineFrom = LoopAt(a) == loop ? TimelineAt(a) : (Reversed(loop) ? 0.0 : duration);
    Play(timelineFrom, TimelineAt(b));
}

void TweenCore::Finish() {
    if (inSequence) {
        // Not moved out, because a looping sequence can pass this end again.
        if (onComplete) onComplete();
        return;
    }
    MarkKilled();
    // Moved out: the callback may start the next tween and drop the last handle to this one.
    auto callback = std::move(onComplete);
    if (callback) callback();
}

void TweenCore::JumpToEnd() {
    // A tween completed before its first step still needs Begin(), as its final state may depend
    // on the start value.
    if (!started_) {
        started_ = true;
        Begin();
    }
    const double span = Span();
    if (std::isfinite(span)) position_ = span;
    ShowEnd();
}

void TweenCore::ReleaseCallbacks() {
    onComplete = nullptr;
    onStepComplete = nullptr;
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    // With a dead target, `complete` is ignored: no jump and no OnComplete.
    if (complete && TargetAlive()) {
        JumpToEnd();
        MarkKilled();
        auto callback = std::move(onComplete);
        if (callback) callback();
        return;
    }
    MarkKilled();
}

}  // namespace engine::detail
