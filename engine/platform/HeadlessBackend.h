#pragma once
// No window and no sound card: fixed 1/60 s frames as fast as the machine goes. Asked to draw (for a
// screenshot), it draws into SDL's offscreen video driver with the OpenGL renderer at 540 x 960 (or the size asked for);
// otherwise nothing is drawn. Vibration and links are log lines.
#include <memory>

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/SdlRenderBackend.h"

namespace engine {

class HeadlessBackend final : public PlatformBackend {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kWidth = 540, kHeight = 960;

    explicit HeadlessBackend(bool drawing, int width = kWidth, int height = kHeight) : drawing_(drawing), width_(width), height_(height) {}
    ~HeadlessBackend() override;

    bool Open(std::string& error) override;
    float BeginFrame() override { return kFrameSeconds; }
    bool PollEvents(World&) override { return true; }
    RenderBackend* renderBackend() override { return render_.get(); }
    // Headless runs are not heard: the audio system keeps its recording device.
    std::unique_ptr<AudioDevice> CreateAudioDevice() override { return nullptr; }
    bool NeedsRedraw() const override { return false; }
    void EndFrame(const Time&, bool) override {}
    void Vibrate() override;
    void OpenURL(const std::string& url) override;

private:
    bool drawing_;
    int width_, height_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderBackend> render_;
};

}  // namespace engine
