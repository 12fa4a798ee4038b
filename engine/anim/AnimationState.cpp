#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationSet.h"

namespace engine {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();

// The entry's time at which it completes next.
double NextCompletion(const TrackEntry& e, long completions) {
    if (!e.loop && completions > 0) return kNever;
    return static_cast<double>(completions + 1) * e.duration();
}
}  // namespace

AnimationState::Track& AnimationState::TrackAt(int trackIndex) {
    if (static_cast<size_t>(trackIndex) >= tracks_.size()) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
    return tracks_[static_cast<size_t>(trackIndex)];
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    if (trackIndex < 0) return nullptr;
    const Animation* animation = AnimationSet::FindOrLog(set_, animationName, owner_);
    Track& track = TrackAt(trackIndex);
    Retire(track);
    if (!animation) return nullptr;
    track.current = std::make_shared<TrackEntry>(*animation, loop, 0.0f);
    return track.current.get();
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    if (trackIndex < 0) return nullptr;
    const Animation* animation = AnimationSet::FindOrLog(set_, animationName, owner_);
    if (!animation) return nullptr;
    Track& track = TrackAt(trackIndex);
    auto entry = std::make_shared<TrackEntry>(*animation, loop, delay);
    if (!track.current) {
        entry->trackTime_ = -std::max(delay, 0.0f);
        track.current = entry;
    } else {
        track.queue.push_back(entry);
        if (track.queue.size() == 1) ScheduleNext(track);
    }
    return entry.get();
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)].current.get();
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex >= 0 && static_cast<size_t>(trackIndex) < tracks_.size()) Retire(tracks_[static_cast<size_t>(trackIndex)]);
}

void AnimationState::Retire(Track& track) {
    if (track.current) retired_.push_back(std::move(track.current));
    for (auto& queued : track.queue) retired_.push_back(std::move(queued));
    track.current.reset();
    track.queue.clear();
}

// The queue's front starts `delay` after the current entry's next completion; a completion that
// happens right now counts, so an entry queued from a complete handler can start at once.
void AnimationState::ScheduleNext(Track& track) {
    if (track.queue.empty() || !track.current) return;
    const TrackEntry& current = *track.current;
    double now = std::max(current.trackTime_, 0.0);
    double lastCompletion = static_cast<double>(current.completions_) * current.duration();
    double end = current.completions_ > 0 && lastCompletion >= now ? lastCompletion
                                                                   : NextCompletion(current, current.completions_);
    if (end == kNever) end = now;  // a one-shot already holding its end
    track.nextStart = std::max(end + track.queue.front()->delay(), now);
}

void AnimationState::StartNext(Track& track) {
    retired_.push_back(std::move(track.current));
    track.current = std::move(track.queue.front());
    track.queue.pop_front();
    ScheduleNext(track);
}

void AnimationState::Update(float deltaTime) {
    retired_.clear();
    for (size_t i = 0, n = tracks_.size(); i < n; ++i) AdvanceTrack(i, deltaTime);
}

// Walks the entry's time up to the end of the step event by event, in time order: its completions
// and the start of the next entry, which then plays the rest of the step. A handler that replaces
// or clears the entry ends the walk; the new entry starts with the next step.
void AnimationState::AdvanceTrack(size_t index, double deltaTime) {
    while (std::shared_ptr<TrackEntry> entry = tracks_[index].current) {
        double scale = std::max(entry->timeScale, 0.0f);
        double end = entry->trackTime_ + deltaTime * scale;
        bool started = false;
        while (!started) {
            Track& track = tracks_[index];
            double completion = NextCompletion(*entry, entry->completions_);
            double next = track.queue.empty() ? kNever : track.nextStart;
            if (std::min(completion, next) > end) break;
            if (completion <= next) {
                entry->trackTime_ = completion;
                ++entry->completions_;
                entry->complete.Invoke(entry.get());
                if (tracks_[index].current != entry) return;
            } else {
                deltaTime = scale > 0 ? (end - next) / scale : 0;
                entry->trackTime_ = next;
                StartNext(track);
                started = true;
            }
        }
        if (!started) {
            entry->trackTime_ = end;
            return;
        }
    }
}

void AnimationState::Apply(Pose& pose) const {
    for (const Track& track : tracks_) {
        const TrackEntry* entry = track.current.get();
        if (!entry || entry->trackTime_ < 0) continue;
        double duration = entry->duration();
        double time = entry->loop ? std::fmod(entry->trackTime_, duration) : std::min(entry->trackTime_, duration);
        entry->animation().Sample(static_cast<float>(time), pose);
    }
}

}  // namespace engine
