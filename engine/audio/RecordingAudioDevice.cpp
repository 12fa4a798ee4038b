/*
 * Turns elapsed real time into whole sample frames for the mixer to skip; Open must come first,
 * and after Close an advance does nothing.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {

bool RecordingAudioDevice::Open(Mixer& mixer) {
    mixer_ = &mixer;
    mixer.SetHeard(false);
    return true;
}

void RecordingAudioDevice::Close() { mixer_ = nullptr; }

void RecordingAudioDevice::Advance(float realSeconds) {
    if (!mixer_ || realSeconds <= 0) return;
    owedFrames_ += static_cast<double>(realSeconds) * AudioClip::kSampleRate;
    int frames = static_cast<int>(std::floor(owedFrames_));
    // Owing 800.4 frames skips 800 and carries 0.4, so the rounding does not add up.
    owedFrames_ -= frames;
    mixer_->Skip(frames);
}

}  // namespace engine
