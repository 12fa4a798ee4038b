#include "game/autoplay/GameLaunch.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/frame/LaunchOptions.h"
#include "game/frame/UserData.h"
#include "game/treatment/SceneController.h"

DEFINE_COMPONENT(GameLaunch) {}

void GameLaunch::Start() {
    const LaunchOptions& options = LaunchOptions::Get();
    if (options.autoplay) gameObject().world().System<AutoPlayer>();
    if (options.patient >= 0) {
        UserData::Instance()->SetCurrentCharIndex(options.patient);
        SceneController::Instance()->StartGame();
    }
}
