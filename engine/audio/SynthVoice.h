#pragma once
// Inside the synthesizer, shared by whole renders (Synth) and renders as a sound plays
// (SynthStream); nothing else calls it. A voice is one layer, or one note of a track: a wave or
// noise shaped by its envelope, wobbles and filter.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/SoundDefinition.h"

namespace engine::detail {

constexpr double kSynthRate = 44100;  // AudioClip::kSampleRate, without the clip

// Samples in `seconds`, rounded; none for a negative time.
size_t SynthFrames(double seconds);

struct SynthVoice {
    Timbre timbre;
    std::vector<float> freq;  // glide points over `span` seconds (the filter's glide too)
    double span = 1;
    double hold = 0;          // seconds before the release; negative: no envelope (a loop's bed)
    uint32_t seed = 1;

    // How long it is heard: a plucked voice (sustain 0) is silent once its decay is over.
    double AudibleSeconds() const;
};

class SynthNoise {
public:
    SynthNoise(Wave colour, uint32_t seed);
    double Next();

private:
    bool pink_;
    uint32_t state_;
    double b0_ = 0, b1_ = 0, b2_ = 0;
    double dcIn_ = 0, dcOut_ = 0;
};

// A state-variable filter (trapezoidal form): stays stable while its frequency moves.
class SynthFilter {
public:
    void Tune(double freq, double q);
    double Process(double in, FilterType type);

private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// A voice rendered in order from `t0` seconds of its life: the samples are the same however the
// run is cut into calls, so a sound can be rendered a buffer at a time. The voice must outlive it.
class VoiceRenderer {
public:
    VoiceRenderer(const SynthVoice& voice, double t0);
    // Writes the next `frames` samples.
    void Render(float* out, size_t frames);

private:
    const SynthVoice* voice_;
    double t0_;
    size_t done_ = 0;
    double vibratoReach_;
    double phase_;
    SynthNoise noise_;
    SynthFilter filter_;
};

}  // namespace engine::detail
