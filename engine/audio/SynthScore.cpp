/*
 * Turns a definition into voices with start times and a total length in frames. Of sorts layers
 * that fill a loop into beds and everything else into events; Level then applies the volume and
 * closing fade to each mixed sample.
 */
#include "engine/audio/SynthScore.h"

#include <algorithm>
#include <map>

namespace engine::detail {

namespace {
constexpr double kCutFadeSeconds = 0.005;
}  // namespace

// `position` must be below `frames`, as the subtraction is unsigned. The last sample gets weight
// 0.
float SynthScore::Level(size_t position, float sum) const {
    sum *= volume;
    if (cut) {
        const size_t fade = std::min(SynthFrames(kCutFadeSeconds), frames);
        const size_t fromEnd = frames - 1 - position;
        if (fromEnd < fade) sum *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
    return sum;
}

SynthScore SynthScore::Of(const SoundDefinition& def) {
    SynthScore score;
    score.volume = def.volume;
    score.loop = def.loop;
    score.cut = !def.loop && def.length > 0;
    const double beat = def.beatSeconds();
    // How long a layer without "length" sounds.
    const double fill = def.length > 0 ? def.length : def.tracksSeconds();

    for (const Layer& layer : def.layers) {
        SynthVoice v{layer.timbre, layer.freq, 0, layer.length, layer.seed};
        if (layer.fillsSound() && def.loop) {
            score.beds.push_back(std::move(v));
            continue;
        }
        // The release ends with the sound: filling 2 s from 0.5 with a 0.1 s release holds for 1.4
        // s.
        if (layer.fillsSound()) v.hold = std::max(0.0, fill - layer.start - layer.timbre.envelope.release);
        // A zero hold still gets a span of one sample.
        v.span = std::max(v.hold, 1.0 / kSynthRate);
        score.events.push_back({std::move(v), {layer.start}});
    }
    for (const Track& track : def.tracks) {
        // Notes of equal pitch and held length share one voice.
        std::map<std::pair<float, double>, std::vector<double>> startsOfNote;
        for (const Note& note : track.notes)
            for (float freq : note.freqs) startsOfNote[{freq, note.beats * beat * track.gate}].push_back(note.beat * beat);
        for (auto& [note, starts] : startsOfNote)
            score.events.push_back(
                {SynthVoice{track.instrument, {note.first}, note.second, note.second, 1}, std::move(starts)});
    }

    // Without a length, the sound extends to its last release; a loop keeps its length.
    double seconds = fill;
    if (!def.loop && def.length <= 0)
        for (const auto& [voice, starts] : score.events)
            for (double start : starts) seconds = std::max(seconds, start + voice.hold + voice.timbre.envelope.release);
    score.frames = SynthFrames(seconds);
    return score;
}

}  // namespace engine::detail
