#include "engine/data/SceneManager.h"

#include <spdlog/spdlog.h>

#include "engine/data/ContentLoader.h"
#include "engine/data/ProjectSettings.h"

namespace engine {

bool SceneManager::LoadScene(int buildIndex, std::vector<std::string>& errors) {
    const auto& scenes = ProjectSettings::Get().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        errors.push_back("project.json: scenes: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    world_.DestroySceneObjects();
    if (!ContentLoader::LoadScene(world_, scenes[static_cast<size_t>(buildIndex)], errors)) return false;
    active_ = buildIndex;
    spdlog::info("Scene {} ({}) loaded", buildIndex, scenes[static_cast<size_t>(buildIndex)]);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    pending_ = std::make_shared<AsyncOperation>();
    pendingIndex_ = buildIndex;
    pendingFrames_ = 0;
    return pending_;
}

void SceneManager::Step(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame || !pending_) return;
    if (++pendingFrames_ < 2) {
        pending_->progress = 0.5f;
        return;
    }
    auto op = std::move(pending_);
    pending_.reset();
    std::vector<std::string> errors;
    if (!LoadScene(pendingIndex_, errors)) {
        for (const auto& e : errors) spdlog::error("{}", e);
        if (onLoadFailed) onLoadFailed(errors);
        return;
    }
    op->progress = 1;
    op->isDone = true;
}

}  // namespace engine
