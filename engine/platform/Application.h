#pragma once
// Runs the game: sets up content, the settings store and the world, loads the start-up scene and
// steps frames until the game quits or the frame budget runs out.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/World.h"

namespace engine {

struct AppOptions {
    bool headless = true;
    long frames = -1;  // quit normally after this many frames; -1: run until quit
    uint64_t seed = 0;
    bool seedGiven = false;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::string screenshot;  // PNG of the last frame
};

class Application {
public:
    // Exit code: 0 on a normal end, non-zero with one message when content cannot be loaded.
    static int Run(const AppOptions& options, const std::function<void(World&)>& onStarted = {});

    // Asks the running application to end after the current frame.
    static void Quit(int exitCode = 0);
    // Ends the run with one clear message (bad content, a broken start-up).
    static void Fail(const std::string& message);

    static const AppOptions& options();
};

}  // namespace engine
