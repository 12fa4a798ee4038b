#pragma once
// The game in a browser page: the canvas fills the page and so does the play area from 9:21 to
// 3:4 (letter-boxed beyond). Mouse and the first finger of a touch are the one pointer (touches are taken before the
// browser turns them into mouse events, so none is read twice); Escape and the browser's Back are
// back; the page hidden or shown is focus lost or gained. The browser paces the frames.
#include <memory>
#include <vector>

#include "engine/platform/FirstFinger.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/WebRenderBackend.h"

namespace engine {

class WebBackend final : public PlatformBackend {
public:
    WebBackend() = default;
    ~WebBackend() override;

    bool Open(std::string& error) override;
    float BeginFrame() override;
    bool PollEvents(World& world) override;
    RenderBackend* renderBackend() override { return render_.get(); }
    std::unique_ptr<AudioDevice> CreateAudioDevice() override;
    bool NeedsRedraw() const override { return damaged_; }
    void EndFrame(const Time& time, bool drawn) override;
    void Vibrate() override;
    void OpenURL(const std::string& url) override;

    // Called by the page's event handlers, between frames.
    struct PointerEvent {
        enum class Kind { Press, Move, Release } kind;
        Vec2 screen;
    };
    void OnPointer(PointerEvent::Kind kind, float cssX, float cssY);
    void OnBack() { backs_++; }
    void OnVisibility(bool visible) { focus_.push_back(visible); }
    FirstFinger& fingers() { return fingers_; }

private:
    // Sizes the canvas's drawing buffer to its size on the page times the pixel ratio.
    void FitCanvas();

    std::unique_ptr<WebRenderBackend> render_;
    std::vector<PointerEvent> pointer_;
    std::vector<bool> focus_;
    int backs_ = 0;
    FirstFinger fingers_;
    double lastFrame_ = 0;
    double pixelRatio_ = 1;
    bool damaged_ = true;
};

}  // namespace engine
