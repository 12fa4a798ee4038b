#include "game/autoplay/GameLaunch.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/frame/LaunchOptions.h"
#include "game/frame/UserData.h"
#include "game/treatment/SceneController.h"

DEFINE_COMPONENT(GameLaunch) {}

void GameLaunch::Start() {
    const LaunchOptions& options = LaunchOptions::Get();
    // After a replay the bot comes only once the file has run out (the application starts it then).
    if (options.autoplay && engine::Application::options().replayFile.empty()) gameObject().world().System<AutoPlayer>();
    if (options.patient >= 0) {
        UserData::Instance()->SetCurrentCharIndex(options.patient);
        SceneController::Instance()->StartGame();
    }
}
