#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthStream.h"

namespace engine {

namespace {
// Starts, volume changes and stops ramp over 5 ms: fast enough to feel instant, slow enough not to click.
constexpr float kGainStep = 1.0f / (0.005f * AudioClip::kSampleRate);
// Sums bend above the knee towards a ceiling 1.5 dB under full scale, so that even between the
// samples the device never gets more than -1 dBTP.
constexpr float kKnee = 0.7f, kCeiling = 0.84f;
// A streamed voice is synthesized this many samples at a time.
constexpr size_t kStreamRun = 256;
}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

float Mixer::SoftClip(float x) {
    float a = std::abs(x);
    if (a <= kKnee) return x;
    float bent = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
    return x < 0 ? -bent : bent;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    if (id == 0) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

VoiceId Mixer::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.frameCount() == 0) return 0;
    // Only this thread changes heard_, so it is read here without the lock, which the synthesis
    // must not hold up.
    const int16_t* samples = nullptr;
    std::unique_ptr<SynthStream> stream;
    if (heard_ && clip.streamed()) stream = clip.OpenStream();
    else if (heard_) samples = clip.samples().data();
    std::lock_guard lock(mutex_);
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (v.id == 0) {
            slot = &v;
            break;
        }
    if (!slot)
        for (Voice& v : voices_)
            if (!v.loop && (!slot || v.id < slot->id)) slot = &v;
    if (!slot) return 0;
    VoiceId id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    std::swap(streams_[static_cast<size_t>(slot - voices_.data())], stream);  // the place's old one goes after the lock
    // From silence up to its volume over the same few milliseconds as a stop: a clip that starts
    // loud (a loop cut anywhere, a hard attack) never clicks on.
    *slot = Voice{id, &clip, samples, streams_[static_cast<size_t>(slot - voices_.data())].get(), clip.frameCount(), 0,
                  0, volume, loop, false};
    return id;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->stopping = true;
        v->target = 0;
    }
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        v.stopping = true;
        v.target = 0;
    }
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id); v && !v->stopping) v->target = volume;
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->loop = loop;
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && !v->stopping;
}

int Mixer::PlayingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id && !v.stopping; }));
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = volume;
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return master_;
}

void Mixer::SetHeard(bool heard) {
    std::lock_guard lock(mutex_);
    heard_ = heard;
    if (!heard) return;
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (!v.id || v.samples || v.stream) continue;
        if (v.clip->streamed()) v.stream = (streams_[i] = v.clip->OpenStream()).get();
        else v.samples = v.clip->samples().data();
    }
}

bool Mixer::Advance(Voice& v) {
    if (++v.position < v.length && !(v.stopping && v.gain == 0)) return true;
    if (v.loop && !v.stopping) {
        v.position = 0;
        return true;
    }
    v.id = 0;
    return false;
}

void Mixer::Add(Voice& v, float sample, float& out) {
    if (v.gain != v.target) v.gain += std::clamp(v.target - v.gain, -kGainStep, kGainStep);
    out += sample * v.gain;
    Advance(v);
}

void Mixer::MixStreamed(Voice& v, float* out, int frames) {
    std::array<float, kStreamRun> streamed;
    for (size_t i = 0; i < static_cast<size_t>(frames) && v.id;) {
        // In runs up to the clip's end, where a loop starts again.
        const size_t run = std::min({static_cast<size_t>(frames) - i, v.length - v.position, kStreamRun});
        v.stream->Read(v.position, streamed.data(), run);
        for (size_t k = 0; k < run && v.id; ++k, ++i) Add(v, streamed[k], out[i]);
    }
}

void Mixer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.stream) {
            MixStreamed(v, out, frames);
            continue;
        }
        if (!v.samples) continue;
        for (int i = 0; i < frames && v.id; ++i) Add(v, v.samples[v.position] * AudioClip::kStep, out[i]);
    }
    for (int i = 0; i < frames; ++i) out[i] = SoftClip(out[i] * master_);
}

void Mixer::Skip(int frames) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        // Ramps last a few milliseconds: step through them, then jump.
        int i = 0;
        for (; i < frames && v.id && v.gain != v.target; ++i) {
            v.gain += std::clamp(v.target - v.gain, -kGainStep, kGainStep);
            Advance(v);
        }
        if (!v.id || i == frames) continue;
        auto rest = static_cast<size_t>(frames - i);
        if (v.stopping) v.id = 0;  // its gain has reached 0: the next sample ends it
        else if (v.loop) v.position = (v.position + rest) % v.length;
        else if (v.position + rest >= v.length) v.id = 0;
        else v.position += rest;
    }
}

}  // namespace engine
