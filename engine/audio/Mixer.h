#pragma once
// Sums the playing voices into one mono stream. The main thread starts, stops and adjusts voices
// while the audio thread pulls samples with Mix; a fixed pool of voices means Mix never allocates
// and holds the lock only for one buffer. Clips are synthesized (or their streams opened) when
// they start, outside the lock; a streamed clip's voice synthesizes its samples as Mix pulls them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace engine {

struct AudioClip;
class SynthStream;

using VoiceId = uint32_t;  // 0: no voice

class Mixer {
public:
    static constexpr int kMaxVoices = 32;

    Mixer();
    ~Mixer();

    // Starts a clip, fading it in over a few milliseconds; when every voice is busy the oldest one-shot gives way, and when all of them
    // loop nothing starts (0). The clip must outlive its voice (clips live for the whole run).
    VoiceId Play(const AudioClip& clip, float volume, bool loop);
    // Fades the voice out over a few milliseconds, so that a stop never clicks.
    void Stop(VoiceId id);
    void StopAll();
    void SetVolume(VoiceId id, float volume);
    void SetLoop(VoiceId id, bool loop);
    // False once the voice has ended or been stopped.
    bool IsPlaying(VoiceId id) const;
    int PlayingCount() const;

    void SetMasterVolume(float volume);
    float masterVolume() const;

    // Whether the mix is heard. A mixer nobody hears (headless) never asks its clips for samples and
    // is only moved on with Skip; turning it on fetches the samples of the voices already playing.
    void SetHeard(bool heard);
    // Audio thread: writes `frames` samples to `out`.
    void Mix(float* out, int frames);
    // Moves every voice on by `frames` samples as Mix would, without summing them.
    void Skip(int frames);

    // Linear up to 0.7, then bends smoothly towards 0.84 (-1.5 dBFS), so that several loud voices
    // never wrap nor reach the device's full scale.
    static float SoftClip(float x);

private:
    struct Voice {
        VoiceId id = 0;
        const AudioClip* clip = nullptr;
        const int16_t* samples = nullptr;  // null while nobody hears, and for a streamed clip
        SynthStream* stream = nullptr;     // a streamed clip's, while somebody hears
        size_t length = 0;
        size_t position = 0;
        float gain = 0;    // what is applied now
        float target = 0;  // where `gain` moves to, a little per sample
        bool loop = false;
        bool stopping = false;
    };
    // Ramps the gain one sample and moves on; false once the voice has ended.
    static bool Advance(Voice& v);
    // Ramps the gain, adds the voice's next sample to `out` and moves on.
    static void Add(Voice& v, float sample, float& out);
    // Adds a streamed voice's next `frames` samples, synthesized as they go.
    static void MixStreamed(Voice& v, float* out, int frames);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    mutable std::mutex mutex_;
    std::array<Voice, kMaxVoices> voices_{};
    // The streams of the voices in the same places; one goes when its place is taken again.
    std::array<std::unique_ptr<SynthStream>, kMaxVoices> streams_;
    VoiceId nextId_ = 1;
    float master_ = 1;
    bool heard_ = true;
};

}  // namespace engine
