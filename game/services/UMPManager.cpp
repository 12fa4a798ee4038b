#include "game/services/UMPManager.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(UMPManager) {}

void UMPManager::Awake() {
    Instance = this;
    gameObject().world().DontDestroyOnLoad(&gameObject());
}

void UMPManager::InitUMP(std::function<void()> callback) {
    if (callback) callback();
}
