#pragma once
// Runs the game: sets up content, the settings store and the world, loads the start-up scene and
// steps frames, in a window or headless, until the game quits or the frame budget runs out. Also
// the game's door to the device: links, vibration.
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
    // The window's size at start, and the headless frame's; 0 x 0: the platform's own default.
    int width = 0, height = 0;
    // Input written to a file as it comes, or played from one instead of the player's; either way
    // every frame stands for 1/60 s, so a replay steps as its recording did. A replay ends one
    // second after its last line.
    std::filesystem::path recordFile;
    std::filesystem::path replayFile;
    // When set, a replay that has run out hands the input back to the platform and this is called
    // (the bot takes over from wherever the file left the game) instead of the run ending.
    std::function<void(World&)> afterReplay;
    // The player's languages, most wanted first ("de_AT", "pt"): the grown-up texts take the first
    // the content has a catalogue for; none (as in tests) keeps them in English.
    std::vector<std::string> languages;
};

class Application {
public:
    static constexpr int kExitNotSaved = 3;

    // Exit code: 0 on a normal end; non-zero with one message when content cannot be loaded or the
    // window cannot be opened; kExitNotSaved when the player's data could not be written at the
    // end. SIGTERM and SIGINT end the run as closing the window does.
    static int Run(const AppOptions& options, const std::function<void(World&)>& onStarted = {});
    // The same run in three calls, for a platform whose own loop calls back once a frame (a browser):
    // Begin (false when the game cannot start; End then gives the exit code), Frame until it answers
    // false, End.
    static bool Begin(const AppOptions& options, const std::function<void(World&)>& onStarted = {});
    static bool Frame();
    static int End();

    // Asks the running application to end after the current frame.
    static void Quit(int exitCode = 0);
    // Ends the run with one clear message (bad content, a broken start-up).
    static void Fail(const std::string& message);

    static const AppOptions& options();

    // Opens an https or market link with the desktop's opener (a log line headless); false, with a
    // log line, for any other scheme.
    static bool OpenURL(const std::string& url);
    // A short shake of the play area in a window, a log line headless.
    static void Vibrate();
};

}  // namespace engine
