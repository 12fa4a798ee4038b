#pragma once
// Renders a sound definition to samples: each layer and each note is one voice (a wave or noise,
// shaped by its envelope, wobbles and filter), summed at its start time.
#include <cstddef>
#include <vector>

#include "engine/audio/SoundDefinition.h"

namespace engine {

class Synth {
public:
    // Mono samples at AudioClip::kSampleRate; the same definition always gives the same samples.
    // A looping sound comes out with its end running into its start: notes and layers that ring
    // past the end wrap around to the start, and a layer filling the loop is either a whole number
    // of its own periods or has its tail crossfaded into its head.
    static std::vector<float> Render(const SoundDefinition& def);
    // How many samples Render gives, without rendering them.
    static size_t FrameCount(const SoundDefinition& def);
};

}  // namespace engine
