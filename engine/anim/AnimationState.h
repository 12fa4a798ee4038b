#pragma once
// What a skeleton animation plays: numbered tracks, each with a current entry and entries queued
// after it. Higher tracks are applied over lower ones, channel by channel.
//
//     state.SetAnimation(0, "drop", false);                 // plays now, replacing what track 0 played
//     state.AddAnimation(0, "open", false, 0.5f);           // 0.5 s after "drop" completes
//     state.AddAnimation(0, "open_star_idle", true, 0);     // right when "open" completes
//
// An animation name the set does not have is a log line: SetAnimation then leaves the track empty
// and returns null, AddAnimation returns null and leaves the track as it was.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

struct AnimationSet;

class AnimationState {
public:
    // `owner` names the state in log lines (its object's name).
    explicit AnimationState(std::string owner = {}) : owner_(std::move(owner)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    void SetOwner(std::string owner) { owner_ = std::move(owner); }
    void SetAnimationSet(const AnimationSet* set) { set_ = set; }

    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    // The entry playing on the track, or null when the track is empty.
    TrackEntry* GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);

    // Advances every track by `deltaTime` seconds (each entry's time scale applied), firing
    // completions and starting queued entries on the way.
    void Update(float deltaTime);
    // Writes the tracks' current poses into `pose`, lowest track first.
    void Apply(Pose& pose) const;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
        double nextStart = 0;  // when the queue's front takes over, in the current entry's time
    };

    Track& TrackAt(int trackIndex);
    void Retire(Track& track);
    void ScheduleNext(Track& track);
    void StartNext(Track& track);
    void AdvanceTrack(size_t index, double deltaTime);

    std::string owner_;
    const AnimationSet* set_ = nullptr;
    std::vector<Track> tracks_;
    // Entries that left their track, kept until the next step so pointers handed out stay valid.
    std::vector<std::shared_ptr<TrackEntry>> retired_;
};

}  // namespace engine
