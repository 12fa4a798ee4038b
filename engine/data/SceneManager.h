#pragma once
// Scene loading by build index (the order of content/project.json). An asynchronous load replaces
// the current scene over a few frames; persistent objects survive.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

class SceneManager final : public WorldSystem {
public:
    explicit SceneManager(World& world) : world_(world) {}

    // Replaces the scene now. False, with the problems in `errors`, when the scene file has one.
    bool LoadScene(int buildIndex, std::vector<std::string>& errors);
    // Starts replacing the scene: the file is read in the next frame and built in the one after.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    int activeSceneIndex() const { return active_; }

    // Called with the problems when an asynchronous load fails; the game cannot go on without it.
    std::function<void(const std::vector<std::string>&)> onLoadFailed;

    void Step(FramePhase phase) override;

private:
    World& world_;
    int active_ = -1;
    int pendingIndex_ = -1;
    int pendingFrames_ = 0;
    std::shared_ptr<AsyncOperation> pending_;
};

}  // namespace engine
