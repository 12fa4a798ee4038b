#pragma once
// Runs the whole game headless in this process with the autoplay bot, the way `dentist --headless
// --autoplay` does, for up to ten minutes of game time, on the shipped content or `contentDir`;
// returns the exit code. With a `replay` file the file plays first and the bot takes over where it
// leaves the game (`--replay FILE --autoplay`).
#include <filesystem>
#include <functional>

#include "engine/platform/Application.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/frame/LaunchOptions.h"

inline int RunBot(const std::filesystem::path& dataDir, uint64_t seed, LaunchOptions launch,
                  const std::function<void(engine::World&)>& onStarted, const std::filesystem::path& replay = {},
                  const std::filesystem::path& contentDir = DENTIST_CONTENT_DIR) {
    engine::AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.seedGiven = true;
    options.frames = 60 * 60 * 10;
    options.dataDir = dataDir;
    options.contentDir = contentDir;
    options.replayFile = replay;
    if (!replay.empty()) options.afterReplay = [](engine::World& world) { world.System<AutoPlayer>(); };
    launch.autoplay = true;
    LaunchOptions::Get() = launch;
    int code = engine::Application::Run(options, onStarted);
    LaunchOptions::Get() = {};
    return code;
}
