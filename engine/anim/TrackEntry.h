#pragma once
// One animation playing (or queued) on a track of an AnimationState. The state owns it; a pointer
// stays valid while the entry is on its track and until the state's next step after it leaves.
//
//     TrackEntry* e = anim->state().SetAnimation(0, "open", false);
//     e->timeScale = 1.5f;
//     e->complete.Add(this, &GiftBox::OnOpened);  // called with `e` when "open" has played through
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Multicast.h"

namespace engine {

class TrackEntry {
public:
    TrackEntry(const Animation& animation, bool loops, float delay) : loop(loops), animation_(&animation), delay_(delay) {}

    bool loop;
    float timeScale = 1;  // 0 freezes the entry where it is
    // Fired at the end of each loop of a looping entry, once at the end of a one-shot. Handlers may
    // change the state, this entry's track included.
    Multicast<TrackEntry*> complete;

    const Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    float duration() const { return animation_->duration; }
    // Seconds after the entry before it completes at which this one starts, when queued.
    float delay() const { return delay_; }
    // Seconds played, time scale applied; it runs on past the end of a one-shot, which holds its
    // last pose, and is negative while an entry queued on an empty track waits out its delay.
    float trackTime() const { return static_cast<float>(trackTime_); }

private:
    friend class AnimationState;
    const Animation* animation_;
    float delay_;
    double trackTime_ = 0;
    long completions_ = 0;
};

}  // namespace engine
