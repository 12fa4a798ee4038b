#include "engine/platform/Application.h"

#include <chrono>
#include <memory>
#include <spdlog/spdlog.h>

#include "engine/audio/AudioSystem.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Input.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SdlBackend.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
bool g_quit = false;
int g_exitCode = 0;
AppOptions g_options;
PlatformBackend* g_platform = nullptr;

// Draws the world as it is now and writes the play area to `file`.
bool WriteScreenshot(RenderSystem& renderSystem, GraphicsDevice& device, const std::string& file) {
    RenderBackend& backend = device.backend();
    renderSystem.Render(device);
    std::vector<uint8_t> rgba;
    std::string error;
    if (!backend.ReadPixels(rgba)) error = "the frame cannot be read back";
    else if (Png::Write(file, backend.width(), backend.height(), rgba, error)) return true;
    spdlog::error("Screenshot {}: {}", file, error);
    return false;
}

struct PlatformScope {
    explicit PlatformScope(PlatformBackend& p) { g_platform = &p; }
    ~PlatformScope() { g_platform = nullptr; }
};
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

bool Application::OpenURL(const std::string& url) {
    if (!UrlOpener::IsAllowed(url)) {
        spdlog::warn("Not opening {}: only https and market links are allowed", url);
        return false;
    }
    if (g_platform) g_platform->OpenURL(url);
    else spdlog::info("Open URL {} (no platform: not opened)", url);
    return true;
}

void Application::Vibrate() {
    if (g_platform) g_platform->Vibrate();
    else spdlog::info("Vibrate");
}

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

    std::unique_ptr<PlatformBackend> platform;
    if (options.headless) platform = std::make_unique<HeadlessBackend>(!options.screenshot.empty());
    else platform = std::make_unique<SdlBackend>();
    if (!platform->Open(error)) {
        Fail(error);
        return g_exitCode;
    }
    PlatformScope scope(*platform);
    QuitSignals signals;

    uint64_t seed = options.seedGiven
                        ? options.seed
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    World world(seed);
    world.System<Input>();
    if (std::unique_ptr<AudioDevice> sound = platform->CreateAudioDevice())
        world.System<AudioSystem>().UseDevice(std::move(sound));
    RenderSystem& renderSystem = world.System<RenderSystem>();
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

    std::unique_ptr<GraphicsDevice> device;
    if (RenderBackend* backend = platform->renderBackend()) device = std::make_unique<GraphicsDevice>(*backend);
    // Headless runs draw nothing but the screenshot; a window draws every frame.
    bool drawFrames = device && !options.headless;
    for (long frame = 0; !g_quit && (options.frames < 0 || frame < options.frames); ++frame) {
        if (int signal = QuitSignals::Received()) {
            spdlog::info("Ending on signal {}", signal);
            g_exitCode = 128 + signal;
            break;
        }
        float seconds = platform->BeginFrame();
        if (!platform->PollEvents(world)) break;
        world.Step(seconds);
        store.Save();
        bool drawn = drawFrames && renderSystem.RenderIfChanged(*device, platform->NeedsRedraw());
        platform->EndFrame(world.time(), drawn);
    }
    if (device && !options.screenshot.empty() && !WriteScreenshot(renderSystem, *device, options.screenshot) &&
        g_exitCode == 0)
        g_exitCode = 1;
    world.SendApplicationQuit();
    if (!store.Flush()) {
        spdlog::critical("Progress was not saved: {}", store.unsavedReason());
        g_exitCode = kExitNotSaved;
    }
    return g_exitCode;
}

}  // namespace engine

