#pragma once
// The game in a desktop window: 540 x 960 portrait by default (or the size asked for), resizable,
// high-DPI aware, the play area filling it from 9:21 to 3:4 (letter-boxed beyond). Mouse and touch are one pointer (SDL turns the first finger into mouse
// events, so finger events are not read twice); Escape is back. Frames are paced by sleeping to
// the world's target frame rate (the display's rate when there is none); vSyncCount > 0 turns
// vertical sync on. A frame that shows the same picture as the last is not drawn again. Vibration
// shakes the play area for a moment.
#include <chrono>
#include <memory>

#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/SdlRenderBackend.h"

namespace engine {

class SdlBackend final : public PlatformBackend {
public:
    static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

    explicit SdlBackend(int width = kDefaultWidth, int height = kDefaultHeight) : width_(width), height_(height) {}
    ~SdlBackend() override;

    bool Open(std::string& error) override;
    float BeginFrame() override { return pacer_.BeginFrame(); }
    bool PollEvents(World& world) override;
    RenderBackend* renderBackend() override { return render_.get(); }
    std::unique_ptr<AudioDevice> CreateAudioDevice() override;
    bool NeedsRedraw() const override { return damaged_ || shaking_ || render_->stale(); }
    void EndFrame(const Time& time, bool drawn) override;
    void Vibrate() override;
    void OpenURL(const std::string& url) override;

private:
    // Window coordinates (points) to screen pixels of the play area, y up.
    Vec2 ToScreen(int windowX, int windowY) const;
    // Where the shake puts the play area now; ends the shake when its time is up.
    Vec2 ShakeOffset();

    int width_, height_;
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<SdlRenderBackend> render_;
    FramePacer pacer_;
    int displayRate_ = 60;
    std::chrono::steady_clock::time_point shakeStart_{};
    bool shaking_ = false;
    bool damaged_ = true;
};

}  // namespace engine
