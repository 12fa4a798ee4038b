/*
 * Runs delayed jobs one at a time and hands their completions to the main thread's queue. Run
 * either stores a job by due time for Loop, which sleeps on the worker thread until the earliest
 * is due, or passes it to RunWhenDue, which reposts itself on the queue until then. Both paths
 * hold alive_ weakly, so a queued callback that outlives the worker does nothing.
 */
#include "sdk/BackgroundWorker.h"

#include "engine/platform/Application.h"

namespace sdk {

namespace {
double Now(const MainThreadQueue& queue) { return queue.world().time().unscaledTime; }
}  // namespace

void BackgroundWorker::RunWhenDue(double due, std::shared_ptr<Job> job) {
    queue_.Post([this, alive = std::weak_ptr<int>(alive_), due, job = std::move(job)]() mutable {
        // Must come before any use of queue_, which is reached through `this` and may be gone with
        // the worker.
        if (!alive.lock()) return;
        if (Now(queue_) < due) return RunWhenDue(due, std::move(job));
        if (Completion done = (*job)()) done();
    });
}

#ifdef DENTIST_NO_THREADS
BackgroundWorker::BackgroundWorker(MainThreadQueue& queue) : queue_(queue) {}

BackgroundWorker::~BackgroundWorker() = default;

void BackgroundWorker::Run(std::chrono::milliseconds delay, Job job) {
    RunWhenDue(Now(queue_) + std::chrono::duration<double>(delay).count(), std::make_shared<Job>(std::move(job)));
}
#else
BackgroundWorker::BackgroundWorker(MainThreadQueue& queue) : queue_(queue) {
    const engine::AppOptions& options = engine::Application::options();
    onFrameLoop_ = !options.recordFile.empty() || !options.replayFile.empty();
    // Started in the constructor's body, when the mutex, the condition and the job map that Loop
    // uses already exist.
    if (!onFrameLoop_) thread_ = std::jthread([this](std::stop_token stop) { Loop(stop); });
}

// The jthread requests a stop, which wakes either wait in Loop, and then joins. A job already
// running is not interrupted, so destruction waits for it to return.
BackgroundWorker::~BackgroundWorker() = default;

void BackgroundWorker::Run(std::chrono::milliseconds delay, Job job) {
    if (onFrameLoop_) {
        RunWhenDue(Now(queue_) + std::chrono::duration<double>(delay).count(), std::make_shared<Job>(std::move(job)));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Ordered by due time; jobs due at the same instant keep the order they were added in.
        jobs_.emplace(std::chrono::steady_clock::now() + delay, std::move(job));
    }
    wake_.notify_one();
}

void BackgroundWorker::Loop(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        // False only when a stop was requested with no job waiting. Past this line the map is not
        // empty, since only this thread removes jobs.
        if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        auto due = jobs_.begin()->first;
        // A job posted meanwhile with a shorter delay wakes the wait and goes first.
        if (wake_.wait_until(lock, stop, due, [this, due] { return jobs_.begin()->first < due; })) continue;
        // The timed wait also ends on a stop, before the job is due; that job is dropped.
        if (stop.stop_requested()) return;
        Job job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        // The lock is released while the job works, so Run can add others without waiting for it.
        lock.unlock();
        Completion done = job();
        if (done)
            queue_.Post([alive = std::weak_ptr<int>(alive_), done = std::move(done)] {
                if (alive.lock()) done();
            });
        lock.lock();
    }
}

#endif

}  // namespace sdk
