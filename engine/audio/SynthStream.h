#pragma once
// A sound synthesized as it plays, a buffer at a time, for tunes too long to hold whole (a music
// loop is over a million samples). It reads what Synth::Render gives, within float rounding: the
// notes sounding at a point are rendered on from where the last read left them, and a loop's
// notes that ring past its end sound on into its start.
#include <cstddef>
#include <vector>

#include "engine/audio/SynthScore.h"

namespace engine {

class SynthStream {
public:
    // Whether `def` can be played so: no layer fills a loop (its seam is crossfaded over the whole
    // render) and no voice of a loop is heard for longer than the loop.
    static bool CanPlay(const SoundDefinition& def);

    explicit SynthStream(const SoundDefinition& def);
    SynthStream(const SynthStream&) = delete;
    SynthStream& operator=(const SynthStream&) = delete;

    size_t frameCount() const { return score_.frames; }
    // Writes the `count` samples from `position` on: a loop runs on from its end into its start, a
    // sound that does not loop is silent after its end. Reading on from where the last read ended
    // costs only those samples and never allocates; anywhere else first renders the voices already
    // sounding there up to it.
    void Read(size_t position, float* out, size_t count);

private:
    struct Start {
        size_t at;     // sample of the sound
        size_t voice;  // in score_.events
    };
    struct Sounding {
        detail::VoiceRenderer renderer;
        size_t left;  // samples still heard
    };
    static constexpr size_t kBlock = 256;

    void Seek(size_t position);
    // Starts the voice `offset` samples into its life.
    void Sound(size_t voice, size_t offset);
    // `count` (at most kBlock) samples from pos_ on, with no start and no end inside them.
    void Run(float* out, size_t count);

    detail::SynthScore score_;
    std::vector<size_t> audible_;  // samples each voice is heard
    std::vector<Start> starts_;    // in order
    std::vector<Sounding> sounding_;
    std::vector<float> scratch_;
    size_t pos_ = 0;   // where the last read ended
    size_t next_ = 0;  // the first start at or after pos_
};

}  // namespace engine
