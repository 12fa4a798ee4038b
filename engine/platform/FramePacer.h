#pragma once
// Holds a frame rate by sleeping until each frame is due (no busy waiting), and measures the real
// duration of each frame.
#include <chrono>

namespace engine {

class FramePacer {
public:
    // Seconds since the previous frame began (1/60 for the first), at most kMaxFrameSeconds so a
    // stall (a dragged window, a debugger) does not jump the game ahead.
    float BeginFrame();
    // Sleeps until the next frame is due at `framesPerSecond`; a frame that ran late starts the
    // schedule again rather than rushing the following ones.
    void WaitForNextFrame(int framesPerSecond);

    static constexpr float kMaxFrameSeconds = 0.1f;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_{};
    Clock::time_point due_{};
    bool started_ = false;
    bool scheduled_ = false;
};

}  // namespace engine
