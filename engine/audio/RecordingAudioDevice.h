#pragma once
// The headless device: no sound card; it moves the mixer on in step with the frames (so voices end
// on time and isPlaying tells the truth) without synthesizing or mixing anything, and keeps every
// request for tests to read.
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class RecordingAudioDevice final : public AudioDevice {
public:
    bool Open(Mixer& mixer) override;
    void Close() override;
    void Advance(float realSeconds) override;
    void Note(const AudioEvent& event) override { events_.push_back(event); }

    const std::vector<AudioEvent>& events() const { return events_; }

private:
    Mixer* mixer_ = nullptr;
    std::vector<AudioEvent> events_;
    double owedFrames_ = 0;  // the fraction of a sample carried to the next frame
};

}  // namespace engine
