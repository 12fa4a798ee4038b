#pragma once
// Inside the synthesizer: what a definition plays, each voice with the times it starts, the
// loop's beds (layers that sound through the whole loop), and how long it is.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/audio/SynthVoice.h"

namespace engine::detail {

struct SynthScore {
    // A tune plays the same note of a track many times: one voice, several starts (seconds).
    std::vector<std::pair<SynthVoice, std::vector<double>>> events;
    std::vector<SynthVoice> beds;
    size_t frames = 0;
    float volume = 1;
    bool loop = false;
    // A sound that does not loop, cut short by its "length", fades out over its last few milliseconds.
    bool cut = false;

    static SynthScore Of(const SoundDefinition& def);
    // The level at sample `position` of a mix of the voices that sums to `sum` there.
    float Level(size_t position, float sum) const;
};

}  // namespace engine::detail
