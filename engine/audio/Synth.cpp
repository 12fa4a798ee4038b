#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/SynthScore.h"

namespace engine {

namespace {

using detail::SynthFrames;
using detail::SynthVoice;

constexpr double kCrossfadeSeconds = 0.1;
constexpr double kWarmUpSeconds = 0.05;  // lets a filter settle before a loop's bed is taken

// Whole cycles per loop, so that the wobble (or the pitch) meets itself at the seam.
float Snap(float rate, double loopSeconds) {
    if (rate <= 0) return rate;
    return static_cast<float>(std::max(1.0, std::round(rate * loopSeconds)) / loopSeconds);
}

bool Periodic(const SynthVoice& v) {
    if (v.timbre.wave == Wave::Noise || v.timbre.wave == Wave::PinkNoise || v.freq.size() != 1) return false;
    if (v.timbre.filter.freq.size() > 1) return false;
    return std::all_of(v.timbre.partials.begin(), v.timbre.partials.end(),
                       [](const Partial& p) { return p.ratio == std::round(p.ratio); });
}

class ClipBuilder {
public:
    ClipBuilder(size_t frames, bool loop) : out_(frames, 0.0f), loop_(loop) {}

    // Renders the voice once and lays it down at each start.
    void Add(const SynthVoice& v, const std::vector<double>& starts) {
        const size_t n = out_.size();
        if (n == 0) return;
        const size_t frames = SynthFrames(v.AudibleSeconds());
        Render(v, 0, frames);
        for (double start : starts) {
            size_t at = SynthFrames(start);
            if (loop_) at %= n;
            // In runs up to the end of the clip; a loop carries on from its start.
            for (size_t i = 0; i < frames && at < n;) {
                const size_t run = std::min(frames - i, n - at);
                for (size_t k = 0; k < run; ++k) out_[at + k] += scratch_[i + k];
                i += run;
                at = loop_ ? 0 : n;
            }
        }
    }

    // A layer that sounds through the whole loop; its tail past the seam fades into its head.
    void AddBed(SynthVoice v) {
        const size_t n = out_.size();
        const double loopSeconds = static_cast<double>(n) / detail::kSynthRate;
        for (float& f : v.freq) f = Snap(f, loopSeconds);
        v.timbre.vibrato.rate = Snap(v.timbre.vibrato.rate, loopSeconds);
        v.timbre.tremolo.rate = Snap(v.timbre.tremolo.rate, loopSeconds);
        v.span = loopSeconds;
        v.hold = -1;
        const size_t warmUp = SynthFrames(kWarmUpSeconds);
        const size_t fade = std::min(SynthFrames(kCrossfadeSeconds), n / 4);
        Render(v, -static_cast<double>(warmUp) / detail::kSynthRate, warmUp + n + fade);
        const float* r = scratch_.data() + warmUp;
        // A periodic tone meets itself exactly, so its weights only need to sum to one; noise
        // is unrelated to its own past, so its powers must sum to one.
        const bool periodic = Periodic(v);
        for (size_t i = 0; i < n; ++i) {
            float s = r[i];
            if (i < fade) {
                double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
                double in = periodic ? x : std::sin(x * std::numbers::pi / 2);
                double outWeight = periodic ? 1 - x : std::cos(x * std::numbers::pi / 2);
                s = static_cast<float>(r[i] * in + r[n + i] * outWeight);
            }
            out_[i] += s;
        }
    }

    std::vector<float> Finish(const detail::SynthScore& score) {
        for (size_t i = 0; i < out_.size(); ++i) out_[i] = score.Level(i, out_[i]);
        return std::move(out_);
    }

private:
    // `frames` samples of the voice from `t0` seconds of its life into the scratch.
    void Render(const SynthVoice& v, double t0, size_t frames) {
        scratch_.resize(frames);
        detail::VoiceRenderer(v, t0).Render(scratch_.data(), frames);
    }

    std::vector<float> out_;
    std::vector<float> scratch_;
    bool loop_;
};

}  // namespace

size_t Synth::FrameCount(const SoundDefinition& def) { return detail::SynthScore::Of(def).frames; }

std::vector<float> Synth::Render(const SoundDefinition& def) {
    detail::SynthScore score = detail::SynthScore::Of(def);
    ClipBuilder clip(score.frames, def.loop);
    for (const auto& [voice, starts] : score.events) clip.Add(voice, starts);
    for (SynthVoice& bed : score.beds) clip.AddBed(std::move(bed));
    return clip.Finish(score);
}

}  // namespace engine
