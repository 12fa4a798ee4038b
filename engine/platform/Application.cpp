#include "engine/platform/Application.h"

#include <chrono>
#include <memory>
#include <spdlog/spdlog.h>

#include "engine/audio/AudioSystem.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputReplay.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/ArtDensity.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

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

// The density of pictures the play area asks for, if the content holds it (a browser's content has
// only the reference set: the page draws its pictures for its own screen).
float PictureDensityFor(int width, int height) {
    const float density = ArtDensity::For(width, height);
    if (density == 1) return 1;
    std::error_code ec;
    if (!std::filesystem::is_directory(Resources::Get().PathOf(ArtDensity::Folder(density)), ec)) return 1;
    spdlog::info("Pictures baked {} times as fine for a {} x {} play area", density, width, height);
    return density;
}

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

namespace {
constexpr long kReplayTailFrames = 60;  // a replay runs one second past its last line
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;  // each frame of a recorded or replayed run

// One run of the game, split into start, frames and finish so that a platform that owns the loop (a
// browser calls back once per frame) can step it as well as the desktop's own loop.
class Session {
public:
    explicit Session(const AppOptions& options) : options_(options) {}

    // False when the game cannot start; the exit code then says why.
    bool Start(const std::function<void(World&)>& onStarted) {
        g_options = options_;
        g_quit = false;
        g_exitCode = 0;
        Resources::Get().SetContentRoot(options_.contentDir);
        std::string error;
        if (!ProjectSettings::Get().Load(error)) {
            Application::Fail("Cannot start: " + error);
            return false;
        }
        // The grown-up texts' language, before any of them is built.
        std::string language = Translator::Choose(options_.languages, Translator::Available(options_.contentDir));
        if (!Translator::Get().Use(options_.contentDir, language, error)) spdlog::warn("Texts stay in English: {}", error);
        else if (!language.empty()) spdlog::info("Grown-up texts in {}", language);
        if (!options_.replayFile.empty() && !(replay_ = InputReplay::Load(options_.replayFile, error))) {
            Application::Fail("Cannot replay: " + error);
            return false;
        }
        SettingsStore::Get().Open(options_.dataDir / "settings.json");

        if (options_.headless) platform_ = CreateHeadlessBackend(!options_.screenshot.empty(), options_.width, options_.height);
        else platform_ = CreateWindowBackend(options_.width, options_.height);
        if (!platform_->Open(error)) {
            Application::Fail(error);
            return false;
        }
        g_platform = platform_.get();
        signals_ = std::make_unique<QuitSignals>();
        // Chosen once the play area is known, before any picture loads; a window resized later
        // keeps it (smaller, the graphics device halves the copies).
        Resources::Get().SetContentRoot(options_.contentDir, PictureDensityFor(Screen::width(), Screen::height()));

        uint64_t seed = options_.seedGiven
                            ? options_.seed
                            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        world_ = std::make_unique<World>(seed);
        World& world = *world_;
        world.System<Input>();
        if (!options_.recordFile.empty()) {
            recorder_ = std::make_unique<InputRecorder>(world, options_.recordFile);
            if (!recorder_->ok()) {
                Application::Fail("Cannot record the input to " + options_.recordFile.string());
                return false;
            }
        }
        if (replay_) replay_->Attach(world);
        renderSystem_ = &world.System<RenderSystem>();
        SceneManager& scenes = world.System<SceneManager>();
        scenes.onLoadFailed = [](const std::vector<std::string>& errors) {
            Application::Fail("Cannot load the game: " + (errors.empty() ? std::string("unknown problem") : errors.front()));
        };
        std::vector<std::string> errors;
        if (!scenes.LoadScene(0, errors)) {
            for (size_t i = 1; i < errors.size(); ++i) spdlog::error("{}", errors[i]);
            Application::Fail("Cannot load the game: " + errors.front());
            return false;
        }
        if (onStarted) onStarted(world);

        if (RenderBackend* backend = platform_->renderBackend())
            device_ = std::make_unique<GraphicsDevice>(*backend, Resources::Get().pictureDensity());
        // Headless runs draw nothing but the screenshot; a window draws every frame.
        drawFrames_ = device_ && !options_.headless;
        started_ = true;
        return true;
    }

    // Steps one frame; false once the game has quit or its frame budget is spent.
    bool Frame() {
        if (!started_ || g_quit || (options_.frames >= 0 && frame_ >= options_.frames)) return false;
        // A signal ends the run the way closing the window does.
        if (int signal = QuitSignals::Received()) {
            spdlog::info("Ending on signal {}", signal);
            return false;
        }
        ++frame_;
        float seconds = platform_->BeginFrame();
        if (recorder_ || replay_) seconds = kFixedFrameSeconds;
        if (!platform_->PollEvents(*world_)) return false;
        if (replay_) {
            replay_->Feed(*world_);
            if (world_->time().frameCount >= replay_->lastFrame() + kReplayTailFrames) EndReplay();
        }
        world_->Step(seconds);
        SettingsStore::Get().Save();
        bool drawn = drawFrames_ && renderSystem_->RenderIfChanged(*device_, platform_->NeedsRedraw());
        platform_->EndFrame(world_->time(), drawn);
        // Opening the sound card takes a while: the first picture goes up before it. What the first
        // frame started to play is heard from here on.
        if (frame_ == 1)
            if (std::unique_ptr<AudioDevice> sound = platform_->CreateAudioDevice())
                world_->System<AudioSystem>().UseDevice(std::move(sound));
        return true;
    }

    void EndReplay() {
        if (!options_.afterReplay) return Application::Quit(0);
        replay_.reset();
        spdlog::info("The replay has run out at frame {}: the input is live again", world_->time().frameCount);
        options_.afterReplay(*world_);
    }

    // Takes the screenshot, tells the game it quits, saves; the run's exit code.
    int Finish() {
        if (!started_) return g_exitCode;
        if (device_ && !options_.screenshot.empty() &&
            !WriteScreenshot(*renderSystem_, *device_, options_.screenshot) && g_exitCode == 0)
            g_exitCode = 1;
        if (world_) world_->SendApplicationQuit();
        if (SettingsStore& store = SettingsStore::Get(); !store.Flush()) {
            spdlog::critical("Progress was not saved: {}", store.unsavedReason());
            g_exitCode = Application::kExitNotSaved;
        }
        return g_exitCode;
    }

    ~Session() {
        replay_.reset();
        recorder_.reset();
        device_.reset();
        world_.reset();
        g_platform = nullptr;
    }

private:
    AppOptions options_;
    std::unique_ptr<PlatformBackend> platform_;
    std::unique_ptr<QuitSignals> signals_;
    std::unique_ptr<World> world_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<InputReplay> replay_;
    std::unique_ptr<GraphicsDevice> device_;
    RenderSystem* renderSystem_ = nullptr;
    bool drawFrames_ = false;
    bool started_ = false;
    long frame_ = 0;
};
}  // namespace

namespace {
std::unique_ptr<Session> g_session;
}  // namespace

bool Application::Begin(const AppOptions& options, const std::function<void(World&)>& onStarted) {
    g_session = std::make_unique<Session>(options);
    return g_session->Start(onStarted);
}

bool Application::Frame() { return g_session && g_session->Frame(); }

int Application::End() {
    int exitCode = g_session ? g_session->Finish() : g_exitCode;
    g_session.reset();
    return exitCode;
}

int Application::Run(const AppOptions& options, const std::function<void(World&)>& onStarted) {
    if (Begin(options, onStarted))
        while (Frame()) {
        }
    return End();
}

}  // namespace engine

