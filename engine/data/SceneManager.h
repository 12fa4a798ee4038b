#pragma once
// Scene loading by build index (the order of content/project.json). An asynchronous load builds the
// new scene one root object a frame, asleep, while the current scene goes on (a loading picture
// shows the progress), then replaces it at the end of a frame; persistent objects survive. It takes
// as many frames as the scene has roots, whatever the machine, so replays stay exact.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"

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
    // Starts replacing the scene: from the end of this frame on, one root is built at the end of
    // each frame, and the frame after the last one the new scene replaces the current one.
    // `progress` is the share of roots built.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    int activeSceneIndex() const { return active_; }

    // Called with the problems when an asynchronous load fails; the game cannot go on without it.
    std::function<void(const std::vector<std::string>&)> onLoadFailed;

    void Step(FramePhase phase) override;

private:
    World& world_;
    int active_ = -1;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncOperation> pending_;
    std::unique_ptr<ContentLoader::SceneBuild> build_;
};

}  // namespace engine
