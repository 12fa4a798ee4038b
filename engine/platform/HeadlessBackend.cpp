/*
 * Runs the engine without a visible window. Open sets the screen size in either mode, and only
 * when drawing is asked for does it start SDL video, a hidden OpenGL window and the renderer, in
 * that order.
 */
#include "engine/platform/HeadlessBackend.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/platform/PlatformBackends.h"
#include "engine/render/Screen.h"

namespace engine {

HeadlessBackend::~HeadlessBackend() {
    // The renderer was made on the window, so it goes first, then the window, then the video
    // subsystem. The checks cover an Open that stopped half way.
    render_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool HeadlessBackend::Open(std::string& error) {
    Screen::SetSize(width_, height_);
    if (!drawing_) return true;
    // Must come before the video subsystem starts, which is when SDL picks its driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return error = std::string("Cannot draw offscreen: ") + SDL_GetError(), false;
    videoStarted_ = true;
    window_ = SDL_CreateWindow("Dentist", 0, 0, width_, height_, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return error = std::string("Cannot draw offscreen: ") + SDL_GetError(), false;
    render_ = SdlRenderBackend::Create(window_, error);
    return render_ != nullptr;
}

void HeadlessBackend::Vibrate() { spdlog::info("Vibrate"); }

void HeadlessBackend::OpenURL(const std::string& url) { spdlog::info("Open URL {} (headless: not opened)", url); }

std::unique_ptr<PlatformBackend> CreateHeadlessBackend(bool drawing, int width, int height) {
    // One missing dimension drops both: 800 x 0 gives 540 x 960.
    if (width <= 0 || height <= 0) return std::make_unique<HeadlessBackend>(drawing);
    return std::make_unique<HeadlessBackend>(drawing, width, height);
}

}  // namespace engine
