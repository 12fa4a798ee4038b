#include "game/frame/GameManager.h"

#include "engine/data/SceneManager.h"
#include "engine/data/TypeBuilder.h"
#include "game/screens/Loading.h"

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
    engine::Ref<Loading> picture = world.FindObjectOfType<Loading>();
    auto op = world.System<engine::SceneManager>().LoadSceneAsync(kGameSceneIndex);
    while (!op->isDone) {
        if (Loading* screen = picture.get()) screen->ShowProgress(op->progress);
        co_await engine::NextFrame();
    }
}
