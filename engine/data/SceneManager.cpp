/*
 * Switches scenes in two ways: LoadScene does it within the call, while LoadSceneAsync only
 * records a request that Step carries out over later EndOfFrame phases. `pending_` marks a request
 * in progress and `build_` holds its half-built scene. Both are cleared before the outcome is
 * handled.
 */
#include "engine/data/SceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/data/ContentLoader.h"
#include "engine/data/ProjectSettings.h"

namespace engine {

namespace {
// The pointer leads into ProjectSettings' own list and holds only until that list is loaded again.
const std::string* ScenePath(int buildIndex, std::vector<std::string>& errors) {
    const auto& scenes = ProjectSettings::Get().scenes;
    if (buildIndex >= 0 && buildIndex < static_cast<int>(scenes.size())) return &scenes[static_cast<size_t>(buildIndex)];
    errors.push_back("project.json: scenes: no scene with build index " + std::to_string(buildIndex));
    return nullptr;
}
}  // namespace

bool SceneManager::LoadScene(int buildIndex, std::vector<std::string>& errors) {
    const std::string* path = ScenePath(buildIndex, errors);
    if (!path) return false;
    world_.DestroySceneObjects();
    if (!ContentLoader::LoadScene(world_, *path, errors)) return false;
    active_ = buildIndex;
    spdlog::info("Scene {} ({}) loaded", buildIndex, *path);
    return true;
}

// A second call before the first load ends drops its partial build, and the earlier operation
// never becomes done. A bad index is not noticed here but in the next EndOfFrame step, through
// onLoadFailed.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    pending_ = std::make_shared<AsyncOperation>();
    pendingIndex_ = buildIndex;
    build_.reset();
    return pending_;
}

void SceneManager::Step(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame || !pending_) return;
    std::vector<std::string> errors;
    if (!build_) {
        const std::string* path = ScenePath(pendingIndex_, errors);
        if (path) build_ = std::make_unique<ContentLoader::SceneBuild>(world_, *path);
    }
    // A true result means wait for the next frame. Without a build, after a bad index, control
    // falls through to the failure branch.
    if (build_ && build_->BuildNext()) {
        pending_->progress = build_->progress();
        return;
    }
    // Taken out of the members first, so onLoadFailed can start another load without this one
    // overwriting it.
    auto op = std::move(pending_);
    pending_.reset();
    auto build = std::move(build_);
    // A scene with a problem leaves the current one as it is; the game cannot go on without it.
    if (!build || !build->Resolve(errors)) {
        for (const auto& e : errors) spdlog::error("{}", e);
        if (onLoadFailed) onLoadFailed(errors);
        return;
    }
    // The order matters: references are resolved while the old scene still stands, the old objects
    // go next, and only then do the new ones wake.
    world_.DestroySceneObjects(build->roots());
    build->Wake();
    active_ = pendingIndex_;
    spdlog::info("Scene {} ({}) loaded", pendingIndex_, ProjectSettings::Get().scenes[static_cast<size_t>(pendingIndex_)]);
    op->progress = 1;
    op->isDone = true;
}

}  // namespace engine
