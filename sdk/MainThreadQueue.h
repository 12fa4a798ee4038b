#pragma once
// Hands work from the SDK stand-ins' threads to the main thread: any thread posts, and the frame runs
// everything posted so far in its trigger phase, before Update. Game state is only
// touched from there.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/World.h"

namespace sdk {

class MainThreadQueue final : public engine::WorldSystem {
public:
    explicit MainThreadQueue(engine::World& world);
    // The world whose frames drain the queue.
    engine::World& world() const { return world_; }

    // Safe from any thread.
    void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted while it runs waits for the next frame.
    void Drain();

    void Step(engine::FramePhase phase) override;

private:
    engine::World& world_;
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace sdk
