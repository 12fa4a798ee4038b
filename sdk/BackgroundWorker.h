#pragma once
// The thread an SDK stand-in does its slow work on (a network call, reading a file). Jobs run one at a
// time, each after its delay; what a job returns is run on the main thread through the queue.
// Built without threads (DENTIST_NO_THREADS: the browser build), or while input is recorded or
// replayed, the jobs run on the frame loop instead, in the queue's drain once their delay has passed
// in the world's real time: then every answer comes at the same frame in each run.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "sdk/MainThreadQueue.h"

namespace sdk {

class BackgroundWorker {
public:
    using Completion = std::function<void()>;
    // Runs on the worker thread: it may not touch game state, only compute the completion.
    using Job = std::function<Completion()>;

    explicit BackgroundWorker(MainThreadQueue& queue);
    // Stops the thread at once; jobs not run yet and completions not drained yet are dropped.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Run(std::chrono::milliseconds delay, Job job);

private:
    MainThreadQueue& queue_;
    // Completions hold it weakly, so none runs once its worker is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    // Looks again each frame until the world's real time reaches `due`, then runs the job and its
    // completion.
    void RunWhenDue(double due, std::shared_ptr<Job> job);
#ifndef DENTIST_NO_THREADS
    bool onFrameLoop_ = false;
    void Loop(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::multimap<std::chrono::steady_clock::time_point, Job> jobs_;
    std::jthread thread_;  // last: it stops and joins before the members it uses go
#endif
};

}  // namespace sdk
