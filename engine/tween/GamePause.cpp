/*
 * Keeps a list of distinct reasons and touches the clock and the tweens only when that list stops
 * or starts being empty.
 */
#include "engine/tween/GamePause.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

GamePause::GamePause(World& world) : world_(world) {}

void GamePause::Hold(const void* reason) {
    if (std::find(reasons_.begin(), reasons_.end(), reason) != reasons_.end()) return;
    reasons_.push_back(reason);
    // A later reason finds the game already stopped, so PauseAll runs once per pause, however many
    // holds overlap.
    if (reasons_.size() > 1) return;
    world_.time().timeScale = 0;
    world_.System<TweenManager>().PauseAll();
}

void GamePause::Release(const void* reason) {
    auto it = std::find(reasons_.begin(), reasons_.end(), reason);
    if (it == reasons_.end()) return;
    reasons_.erase(it);
    if (!reasons_.empty()) return;
    world_.time().timeScale = 1;
    world_.System<TweenManager>().PlayAll();
}

}  // namespace engine
