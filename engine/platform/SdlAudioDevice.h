#pragma once
// The sound card through SDL: its audio thread calls Mixer::Mix for every buffer it needs.
// SDL_AUDIODRIVER=dummy opens a silent device on a machine without one.
#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // Samples per buffer: about 12 ms, so a touch is heard at once.
    static constexpr int kBufferFrames = 512;

    ~SdlAudioDevice() override;
    bool Open(Mixer& mixer) override;
    void Close() override;

private:
    uint32_t device_ = 0;
};

}  // namespace engine
