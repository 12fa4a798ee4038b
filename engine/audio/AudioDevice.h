#pragma once
// Where the mixed samples go: the sound card, or (headless) nowhere, with a record of each request.
#include "engine/audio/AudioEvent.h"

namespace engine {

class Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts pulling samples from `mixer`; false (with a log line) when there is nothing to play on.
    virtual bool Open(Mixer& mixer) = 0;
    virtual void Close() = 0;
    // Once per frame with the frame's real length; a device with its own clock has nothing to do.
    virtual void Advance(float /*realSeconds*/) {}
    // Each play and stop request, for a device that keeps a record of them.
    virtual void Note(const AudioEvent& /*event*/) {}
};

}  // namespace engine
