#include "game/frame/GameManager.h"

#include "engine/data/SceneManager.h"
#include "engine/data/TypeBuilder.h"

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
    auto op = gameObject().world().System<engine::SceneManager>().LoadSceneAsync(kGameSceneIndex);
    while (!op->isDone) co_await engine::NextFrame();
}
