#pragma once
// The sound of the browser build: the mixer's samples streamed into the page's Web Audio through
// emscripten's OpenAL. There is no audio thread, so each frame tops up a short queue of buffers.
// Browsers start sound only after the first touch; until then the queue simply waits.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class WebAudioDevice final : public AudioDevice {
public:
    // Four buffers of about 23 ms: long enough to ride over a slow frame, short enough that a touch is
    // heard at once.
    static constexpr int kBuffers = 4;
    static constexpr int kBufferFrames = 1024;

    ~WebAudioDevice() override;
    bool Open(Mixer& mixer) override;
    void Close() override;
    void Advance(float realSeconds) override;

private:
    void Fill(unsigned buffer);

    Mixer* mixer_ = nullptr;
    void* device_ = nullptr;
    void* context_ = nullptr;
    unsigned source_ = 0;
    std::array<unsigned, kBuffers> buffers_{};
    std::vector<float> mixed_ = std::vector<float>(kBufferFrames);
    std::vector<int16_t> samples_ = std::vector<int16_t>(kBufferFrames);
};

}  // namespace engine
