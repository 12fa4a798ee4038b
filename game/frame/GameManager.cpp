/*
 * Starts the game: Awake makes this object persistent, sets the frame timing and starts a
 * coroutine that loads the game scene. The coroutine wakes once a frame to pass the load's
 * progress to the picture until the load is done.
 */
#include "game/frame/GameManager.h"

#include "engine/data/SceneManager.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/LoadingPicture.h"

DEFINE_COMPONENT(GameManager) {}

namespace {
constexpr int kGameSceneIndex = 1;
}

void GameManager::Awake() {
    engine::World& world = gameObject().world();
    world.DontDestroyOnLoad(&gameObject());
    world.time().targetFrameRate = 60;
    world.time().vSyncCount = 0;
    StartCoroutine(LoadGameScene());
}

engine::Routine GameManager::LoadGameScene() {
    engine::World& world = gameObject().world();
    // The start-up scene's loading picture, if it has one, follows the build of the game scene.
    LoadingPicture* picture = world.FindObjectOfType<LoadingPicture>();
    // Tracks whether the picture still exists, since it may be destroyed while the load runs; the
    // raw pointer is used only after this reference tests true.
    engine::Ref<engine::Component> pictureAlive = dynamic_cast<engine::Component*>(picture);
    auto op = world.System<engine::SceneManager>().LoadSceneAsync(kGameSceneIndex);
    while (!op->isDone) {
        if (pictureAlive) picture->ShowProgress(op->progress);
        co_await engine::NextFrame();
    }
}
