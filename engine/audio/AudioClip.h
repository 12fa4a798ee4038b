#pragma once
// A sound to play: mono samples at the mixer's rate. Clips are read from their definitions in
// content/sounds/ the first time something names them ("sounds/brush"), and synthesized the first
// time their samples are needed: a run nobody hears (headless) synthesizes nothing.
// Samples are kept as 16-bit steps, half the memory of floats. A tune longer than kStreamSeconds (a
// music loop is over a million samples) is not kept at all: each voice playing it synthesizes it
// as it plays (SynthStream).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Resources.h"

namespace engine {

struct SoundDefinition;
class SynthStream;

struct AudioClip {
    static constexpr int kSampleRate = 44100;
    // What one step of a stored sample is worth: full scale, -1..1, is 32767 steps either way.
    static constexpr float kStep = 1.0f / 32767;
    static constexpr double kStreamSeconds = 10;

    AudioClip() = default;
    // A clip of samples made in code (tests, generated sounds).
    AudioClip(std::string clipName, const std::vector<float>& clipSamples, bool isLoopSafe = false);

    std::string name;       // content path, e.g. "sounds/brush"
    bool loopSafe = false;  // its end runs into its start without a click
    bool tick = false;      // a soft interface tick, meant to sit well under the effects

    // Mono, kSampleRate per second, in kStep units; a clip from a definition is synthesized on the
    // first call. Empty for a streamed clip.
    const std::vector<int16_t>& samples() const;
    // Synthesized as it plays rather than kept: its samples come from OpenStream.
    bool streamed() const { return streamed_; }
    // A new reading of a streamed clip from its start, -1..1; null for any other clip.
    std::unique_ptr<SynthStream> OpenStream() const;
    // Samples made in code (tests, generated sounds), -1..1: rounded to the nearest step, clamped.
    void SetSamples(const std::vector<float>& samples);
    // Samples synthesized from `definition` when first asked for.
    void SetDefinition(std::shared_ptr<const SoundDefinition> definition);
    // The length in samples, known without synthesizing.
    size_t frameCount() const { return frames_; }
    double duration() const { return static_cast<double>(frames_) / kSampleRate; }

private:
    // Synthesis fills in what the definition promises, so it may happen behind a const clip.
    mutable std::vector<int16_t> samples_;
    mutable std::shared_ptr<const SoundDefinition> definition_;  // until synthesized; kept by a streamed clip
    size_t frames_ = 0;
    bool streamed_ = false;
};

template <>
struct AssetTraits<AudioClip> {
    static constexpr const char* kKind = "sound";
    // Reads content/<path>.json; the samples come when first needed.
    static std::unique_ptr<AudioClip> Load(Resources& resources, const std::string& path, std::string& error);
};

}  // namespace engine
