#include "game/autoplay/GameLaunch.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/frame/DataCenter.h"
#include "game/frame/LaunchOptions.h"
#include "game/frame/UserData.h"
#include "game/treatment/SceneController.h"

DEFINE_COMPONENT(GameLaunch) {}

void GameLaunch::Start() {
    const LaunchOptions& options = LaunchOptions::Get();
    // After a replay the bot comes only once the file has run out (the application starts it then).
    if (options.autoplay && engine::Application::options().replayFile.empty()) gameObject().world().System<AutoPlayer>();
    if (options.patient < 0) return;
    // How many patients there are is known only once the content has loaded.
    const size_t patients = DataCenter::Instance()->GetCharacter().size();
    if (static_cast<size_t>(options.patient) >= patients) {
        spdlog::error("--patient: expected a whole number from 0 to {}, got \"{}\"", patients - 1, options.patient);
        engine::Application::Quit(LaunchOptions::kRefusedExitCode);
        return;
    }
    UserData::Instance()->SetCurrentCharIndex(options.patient);
    SceneController::Instance()->StartGame();
}
