#include "engine/platform/Application.h"

#include <chrono>
#include <spdlog/spdlog.h>

#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"

namespace engine {

namespace {
bool g_quit = false;
int g_exitCode = 0;
AppOptions g_options;
constexpr float kHeadlessFrame = 1.0f / 60.0f;
}  // namespace

void Application::Quit(int exitCode) {
    g_quit = true;
    g_exitCode = exitCode;
}

void Application::Fail(const std::string& message) {
    spdlog::critical("{}", message);
    Quit(1);
}

const AppOptions& Application::options() { return g_options; }

int Application::Run(const AppOptions& options, const std::function<void(World&)>& onStarted) {
    g_options = options;
    g_quit = false;
    g_exitCode = 0;
    Resources::Get().SetContentRoot(options.contentDir);
    std::string error;
    if (!ProjectSettings::Get().Load(error)) {
        Fail("Cannot start: " + error);
        return g_exitCode;
    }
    SettingsStore& store = SettingsStore::Get();
    store.Open(options.dataDir / "settings.json");

    uint64_t seed = options.seedGiven
                        ? options.seed
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    World world(seed);
    SceneManager& scenes = world.System<SceneManager>();
    scenes.onLoadFailed = [](const std::vector<std::string>& errors) {
        Fail("Cannot load the game: " + (errors.empty() ? std::string("unknown problem") : errors.front()));
    };
    std::vector<std::string> errors;
    if (!scenes.LoadScene(0, errors)) {
        for (size_t i = 1; i < errors.size(); ++i) spdlog::error("{}", errors[i]);
        Fail("Cannot load the game: " + errors.front());
        return g_exitCode;
    }
    if (onStarted) onStarted(world);

    for (long frame = 0; !g_quit && (options.frames < 0 || frame < options.frames); ++frame) {
        world.Step(kHeadlessFrame);
        store.Save();
    }
    world.SendApplicationQuit();
    store.Save();
    return g_exitCode;
}

}  // namespace engine
