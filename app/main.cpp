// The dentist game's program: the game in a window, or headless for tests and the autoplay demo.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/data/SettingsStore.h"
#include "engine/platform/Application.h"
#include "game/frame/LaunchOptions.h"
#include "tools/ContentChecker.h"

int main(int argc, char** argv) {
    CLI::App cli{"A dentist game for young children."};
    engine::AppOptions options;
    options.headless = false;
    bool checkContent = false;
    std::string dataDir, contentDir = DENTIST_CONTENT_DIR;
    cli.add_flag("--headless", options.headless, "Run without a window or sound card");
    cli.add_option("--frames", options.frames, "Quit normally after this many frames");
    cli.add_option("--seed", options.seed, "Seed of the game's random generator");
    cli.add_option("--data-dir", dataDir, "Folder of the player's saved data (default: the XDG data folder)");
    cli.add_option("--content-dir", contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as PNG to this file");
    cli.add_flag("--check-content", checkContent, "Load every scene and prefab, print every problem, and exit");
    LaunchOptions& launch = LaunchOptions::Get();
    cli.add_option("--patient", launch.patient, "Start a treatment of this patient (0 to 4) right after start-up")
        ->check(CLI::Range(0, 4));
    cli.add_flag("--autoplay", launch.autoplay, "A bot plays the way a child would; exits 0 when its treatments are done");
    cli.add_option("--treatments", launch.treatments, "With --autoplay: how many treatments to play before quitting")
        ->check(CLI::PositiveNumber);

    // Input recording and replay: how a parent's bug report becomes a run anyone can watch again.
    std::string recordFile, replayFile;
    auto* record = cli.add_option("--record", recordFile, "Write every tap, drag, Back and focus change to this file");
    cli.add_option("--replay", replayFile, "Play this recorded input instead of the player's (with the recording's --seed)")
        ->check(CLI::ExistingFile)
        ->excludes(record);
    CLI11_PARSE(cli, argc, argv);
    options.recordFile = recordFile;
    options.replayFile = replayFile;

    options.seedGiven = cli.count("--seed") > 0;
    options.dataDir = dataDir.empty() ? engine::DefaultDataDir() : std::filesystem::path(dataDir);
    options.contentDir = contentDir;
    if (checkContent) return tools::CheckContent(options.contentDir, std::cout);
    return engine::Application::Run(options);
}
