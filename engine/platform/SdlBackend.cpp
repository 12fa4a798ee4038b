/*
 * Runs the window, its input and its frame timing for the game loop. Open creates the window and
 * then the renderer on it. Each frame, PollEvents first lays out the play area, shake included,
 * and then maps the queued mouse events through that layout; EndFrame presents what was drawn and
 * waits. Exposure, resizing and the end of a shake all set damaged_, which asks for a redraw and
 * stays set until a drawn frame has been presented.
 */
#include "engine/platform/SdlBackend.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeHertz = 30;
constexpr float kShakeAmplitude = 0.012f;  // of the play area's width
}  // namespace

SdlBackend::~SdlBackend() {
    // The renderer draws into the window, so it has to go before the window does.
    render_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return error = std::string("Cannot open a window: ") + SDL_GetError(), false;
    videoStarted_ = true;
    window_ = SDL_CreateWindow("Dentist", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return error = std::string("Cannot open a window: ") + SDL_GetError(), false;
    render_ = SdlRenderBackend::Create(window_, error);
    if (!render_) return false;
    SDL_DisplayMode mode;
    // When the display reports no rate, displayRate_ keeps its initial 60.
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) displayRate_ = mode.refresh_rate;
    Screen::SetSize(render_->width(), render_->height());
    return true;
}

Vec2 SdlBackend::ToScreen(int windowX, int windowY) const {
    int windowW = 1, windowH = 1, drawableW = 1, drawableH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &drawableW, &drawableH);
    // A window 540 points wide with 1080 drawable pixels gives 2 pixels per point; the max keeps a
    // zero size out of the division.
    Vec2 pixelsPerPoint{static_cast<float>(drawableW) / static_cast<float>(std::max(windowW, 1)),
                        static_cast<float>(drawableH) / static_cast<float>(std::max(windowH, 1))};
    return render_->playArea().ToScreen({static_cast<float>(windowX), static_cast<float>(windowY)}, pixelsPerPoint);
}

Vec2 SdlBackend::ShakeOffset() {
    if (!shaking_) return {};
    float t = std::chrono::duration<float>(std::chrono::steady_clock::now() - shakeStart_).count();
    if (t >= kShakeSeconds) {
        shaking_ = false;
        damaged_ = true;  // one more frame puts the play area back in place
        return {};
    }
    float fade = 1 - t / kShakeSeconds;
    // With a play area 1000 pixels wide the swing starts at 12 pixels and is down to 6 after 0.15
    // s; at 30 Hz the whole shake makes nine swings.
    float amplitude = kShakeAmplitude * static_cast<float>(render_->width()) * fade;
    return {amplitude * std::sin(t * kShakeHertz * 2 * 3.14159265f), 0};
}

bool SdlBackend::PollEvents(World& world) {
    // Comes before the event loop because ToScreen reads the play area set here, so a click during
    // a shake is mapped to where the area now lies.
    render_->Layout(ShakeOffset());
    Screen::SetSize(render_->width(), render_->height());
    Input& input = world.System<Input>();
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop goes on after a quit, so events queued behind it still reach Input.
            case SDL_QUIT: running = false; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) input.Press(ToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input.Release(ToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION: input.Move(ToScreen(e.motion.x, e.motion.y)); break;
            case SDL_KEYDOWN:
                // A held key sends repeats; only the first press counts as back.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    input.PressBack();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: input.FocusChanged(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: input.FocusChanged(false); break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: damaged_ = true; break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return running;
}

void SdlBackend::EndFrame(const Time& time, bool drawn) {
    render_->SetVSync(time.vSyncCount > 0);
    if (drawn) {
        // The flag is cleared only once a frame is drawn, so damage noted in an undrawn frame
        // waits for the next one.
        if (damaged_) render_->ShowWholeWindow();
        render_->Present();
        damaged_ = false;
    }
    pacer_.WaitForNextFrame(time.targetFrameRate > 0 ? time.targetFrameRate : displayRate_);
}

std::unique_ptr<AudioDevice> SdlBackend::CreateAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

void SdlBackend::Vibrate() {
    // A call during a shake restarts it at full strength.
    shaking_ = true;
    shakeStart_ = std::chrono::steady_clock::now();
}

void SdlBackend::OpenURL(const std::string& url) {
    if (!UrlOpener::Open(url)) spdlog::warn("Cannot start the link opener for {}", url);
}

std::unique_ptr<PlatformBackend> CreateWindowBackend(int width, int height) {
    // One missing dimension drops both: 800 x 0 opens at the default 540 x 960.
    if (width <= 0 || height <= 0) return std::make_unique<SdlBackend>();
    return std::make_unique<SdlBackend>(width, height);
}

}  // namespace engine
