#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

SequenceCore::SequenceCore() : TweenCore(nullptr, 0, Ease::Linear) {}

void SequenceCore::Place(Entry entry) {
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                [](double at, const Entry& e) { return at < e.at; });
    entries_.insert(pos, std::move(entry));
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!fresh() || killed() || !tween || tween.get() == this || !tween->fresh() || tween->killed() ||
        tween->inSequence)
        return;
    tween->inSequence = true;
    // An endless child would never let the sequence end; it plays its loop once.
    if (tween->loops < 0) tween->loops = 1;
    at = std::max(at, 0.0);
    duration = std::max(duration, static_cast<float>(at + tween->Span()));
    lastStart_ = at;
    Place({at, tween, {}});
}

void SequenceCore::AppendInterval(float seconds) {
    if (!fresh() || killed()) return;
    duration += std::max(seconds, 0.0f);
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!fresh() || killed() || !callback) return;
    at = std::max(at, 0.0);
    duration = std::max(duration, static_cast<float>(at));
    Place({at, nullptr, std::move(callback)});
}

bool SequenceCore::TargetAlive() const {
    if (!TweenCore::TargetAlive()) return false;
    return std::all_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return !e.tween || e.tween->killed() || e.tween->TargetAlive(); });
}

// Forward, children and callbacks go in time order (a callback fires in the frame that reaches its
// time, within kSnap); backward, children go in reverse order so that
// overlapping tweens of one value leave the earlier one's value, and no callback runs.
void SequenceCore::Play(double from, double to) {
    if (ease != Ease::Linear) {
        from = Eased(from);
        to = Eased(to);
    }
    if (to >= from) {
        for (Entry& e : entries_) {
            if (e.tween)
                e.tween->GoTo(to - e.at);
            else if (from + kSnap < e.at && e.at <= to + kSnap)
                e.callback();
            if (killed()) return;
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->tween) it->tween->GoTo(to - it->at);
    }
}

// An eased sequence moves its playhead along the curve, so its tweens speed up and slow down together.
double SequenceCore::Eased(double at) const {
    if (at == kBeforeStart || duration <= 0) return at;
    return EaseValue(ease, static_cast<float>(at / duration), flashes) * static_cast<double>(duration);
}

void SequenceCore::ShowEnd() {
    for (Entry& e : entries_)
        if (e.tween && !e.tween->killed()) e.tween->JumpToEnd();
    if (EndsAtStart()) Rewind();
}

void SequenceCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    for (Entry& e : entries_)
        if (e.tween) e.tween->ReleaseCallbacks();
    entries_.clear();
}

void SequenceCore::MarkKilled() {
    TweenCore::MarkKilled();
    for (Entry& e : entries_)
        if (e.tween) e.tween->Kill(false);
}

}  // namespace engine::detail
