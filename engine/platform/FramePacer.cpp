/*
 * Measures and paces frames on a steady clock. BeginFrame must come first, since the first wait
 * counts its period from the start it stamps; later waits count from the previous due time, so
 * small oversleeps do not add up.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

float FramePacer::BeginFrame() {
    Clock::time_point now = Clock::now();
    float seconds = started_ ? std::chrono::duration<float>(now - frameStart_).count() : 1.0f / 60.0f;
    started_ = true;
    frameStart_ = now;
    return std::clamp(seconds, 0.0f, kMaxFrameSeconds);
}

void FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        scheduled_ = false;
        return;
    }
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    Clock::time_point now = Clock::now();
    Clock::time_point due = (scheduled_ ? due_ : frameStart_) + period;
    // At 50 frames a second (20 ms), a frame due at 100 ms keeps its slot when reached at 115, but
    // at 125 the schedule restarts from now.
    if (due + period < now) due = now;
    due_ = due;
    scheduled_ = true;
    std::this_thread::sleep_until(due);
}

}  // namespace engine
