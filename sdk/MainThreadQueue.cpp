/*
 * Gathers callbacks under a lock and runs them in posting order on the thread that steps the
 * world.
 */
#include "sdk/MainThreadQueue.h"

namespace sdk {

MainThreadQueue::MainThreadQueue(engine::World& world) : world_(world) {}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties the queue under the lock; the callbacks then run unlocked and may post
        // again.
        due.swap(posted_);
    }
    for (auto& work : due) work();
}

void MainThreadQueue::Step(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Triggers) Drain();
}

}  // namespace sdk
