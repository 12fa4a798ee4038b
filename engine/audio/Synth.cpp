#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kSecondsPerSample = 1.0 / kRate;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;
constexpr double kCrossfadeSeconds = 0.1;
constexpr double kWarmUpSeconds = 0.05;  // lets a filter settle before a loop's bed is taken
constexpr double kCutFadeSeconds = 0.005;

// The part of x after the decimal point, 0..1 (std::floor is a library call on plain x86-64).
double Frac(double x) {
    double f = x - static_cast<double>(static_cast<long long>(x));
    return f < 0 ? f + 1 : f;
}

// A sine by phase in cycles, read from a table with linear interpolation: many times cheaper than
// std::sin and within 3e-7 of it, which keeps start-up synthesis of the whole game short.
class SineTable {
public:
    SineTable() {
        for (int i = 0; i <= kSize; ++i) table_[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    }
    double operator()(double phase) const {
        double pos = Frac(phase) * kSize;
        int i = std::min(static_cast<int>(pos), kSize - 1);  // Frac of a tiny negative phase rounds to 1
        return table_[i] + (table_[i + 1] - table_[i]) * (pos - i);
    }

private:
    static constexpr int kSize = 4096;
    std::array<float, kSize + 1> table_;
};

const SineTable kSine;

// Rounds the steps of square and saw waves so that high notes do not alias into a rasp.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// One period of a wave at phase 0..1, starting at zero; `dt` is the phase step per sample.
double WaveAt(Wave wave, double phase, double dt) {
    switch (wave) {
        case Wave::Triangle:
            return 1 - 4 * std::abs(Frac(phase + 0.25) - 0.5);
        case Wave::Square:
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(Frac(phase + 0.5), dt);
        case Wave::Saw: {
            double p = Frac(phase + 0.5);
            return 2 * p - 1 - PolyBlep(p, dt);
        }
        default:
            return kSine(phase);
    }
}

// Evenly spaced points at fraction x of their span, gliding evenly in pitch between them.
double Glide(const std::vector<float>& points, double x) {
    if (points.size() == 1 || x <= 0) return points.front();
    if (x >= 1) return points.back();
    double pos = x * static_cast<double>(points.size() - 1);
    size_t i = static_cast<size_t>(pos);
    return points[i] * std::pow(static_cast<double>(points[i + 1]) / points[i], pos - static_cast<double>(i));
}

// Level at `t` seconds of a voice held for `hold` seconds, then released.
double EnvelopeAt(const Envelope& e, double t, double hold) {
    auto held = [&e](double u) {
        if (u < e.attack) return u / e.attack;
        u -= e.attack;
        if (u < e.decay) {
            double rest = 1 - u / e.decay;
            return e.sustain + (1 - e.sustain) * rest * rest;
        }
        return static_cast<double>(e.sustain);
    };
    if (t < 0) return 0;
    if (t < hold) return held(t);
    double x = e.release > 0 ? (t - hold) / e.release : 1;
    return x >= 1 ? 0 : held(hold) * (1 - x) * (1 - x);
}

class Noise {
public:
    Noise(Wave colour, uint32_t seed) : pink_(colour == Wave::PinkNoise), state_(seed * 2654435761u + 0x9E3779B9u) {
        if (state_ == 0) state_ = 1;
    }
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        double white = static_cast<double>(state_ >> 8) / static_cast<double>(1 << 23) - 1;
        if (!pink_) return white;
        // Three leaky sums tilt white noise to about -3 dB per octave.
        b0_ = 0.99765 * b0_ + white * 0.0990460;
        b1_ = 0.96300 * b1_ + white * 0.2965164;
        b2_ = 0.57000 * b2_ + white * 1.0526913;
        double pink = (b0_ + b1_ + b2_ + white * 0.1848) * 0.25;
        // The slowest sum drifts like a DC offset; a gentle high-pass (about 30 Hz) takes it out.
        dcOut_ = pink - dcIn_ + 0.996 * dcOut_;
        dcIn_ = pink;
        return dcOut_;
    }

private:
    bool pink_;
    uint32_t state_;
    double b0_ = 0, b1_ = 0, b2_ = 0;
    double dcIn_ = 0, dcOut_ = 0;
};

// A state-variable filter (trapezoidal form): stays stable while its frequency moves.
class StateVariableFilter {
public:
    void Tune(double freq, double q) {
        double g = std::tan(kPi * std::min(freq, 0.45 * kRate) / kRate);
        k_ = 1 / q;
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    double Process(double in, FilterType type) {
        double v3 = in - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (type) {
            case FilterType::LowPass: return v2;
            case FilterType::HighPass: return in - k_ * v1 - v2;
            case FilterType::BandPass: return k_ * v1;
            default: return in;
        }
    }

private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

struct Voice {
    Timbre timbre;
    std::vector<float> freq;  // glide points over `span` seconds (the filter's glide too)
    double span = 1;
    double hold = 0;          // seconds before the release; negative: no envelope (a loop's bed)
    uint32_t seed = 1;
};

// Fills `out` with `frames` samples of the voice, the first at `t0` seconds of its life.
void RenderVoice(const Voice& v, double t0, size_t frames, std::vector<float>& out) {
    const Timbre& tb = v.timbre;
    const bool noisy = tb.wave == Wave::Noise || tb.wave == Wave::PinkNoise;
    const bool steady = v.freq.size() == 1;
    const bool filtered = tb.filter.type != FilterType::None;
    // Vibrato swings the phase; this much per Hz of pitch gives the asked-for swing in pitch.
    const double vibratoReach = tb.vibrato.rate > 0 && tb.vibrato.depth > 0
                                    ? (std::pow(2.0, tb.vibrato.depth / 12.0) - 1) / (kTwoPi * tb.vibrato.rate)
                                    : 0;
    Noise noise(tb.wave, v.seed);
    StateVariableFilter filter;
    if (filtered) filter.Tune(Glide(tb.filter.freq, t0 / v.span), tb.filter.q);
    double phase = v.freq.front() * t0;
    out.assign(frames, 0.0f);
    for (size_t i = 0; i < frames; ++i) {
        const double t = t0 + static_cast<double>(i) * kSecondsPerSample;
        const double freq = steady ? v.freq.front() : Glide(v.freq, t / v.span);
        double s = 0;
        if (noisy) {
            s = noise.Next();
        } else {
            // Steady pitches take their phase from the clock, so a loop holds a whole number of periods exactly.
            phase = steady ? freq * t : phase + freq * kSecondsPerSample;
            double p = phase;
            if (vibratoReach > 0) p += freq * vibratoReach * kSine(tb.vibrato.rate * t);
            const double step = freq * kSecondsPerSample;
            for (const Partial& partial : tb.partials)
                s += partial.volume * WaveAt(tb.wave, Frac(p * partial.ratio), step * partial.ratio);
        }
        if (filtered) {
            if (tb.filter.freq.size() > 1 && i % 16 == 0) filter.Tune(Glide(tb.filter.freq, t / v.span), tb.filter.q);
            s = filter.Process(s, tb.filter.type);
        }
        double level = tb.volume * (v.hold < 0 ? 1.0 : EnvelopeAt(tb.envelope, t, v.hold));
        if (tb.tremolo.depth > 0) level *= 1 - tb.tremolo.depth * 0.5 * (1 - kSine(tb.tremolo.rate * t + 0.25));
        out[i] = static_cast<float>(s * level);
    }
}

// How long a voice is heard: a plucked voice (sustain 0) is silent once its decay is over.
double AudibleSeconds(const Voice& v) {
    const Envelope& e = v.timbre.envelope;
    if (e.sustain == 0 && e.attack + e.decay <= v.hold) return e.attack + e.decay;
    return v.hold + e.release;
}

size_t Frames(double seconds) { return static_cast<size_t>(std::max(0.0, std::round(seconds * kRate))); }

// Whole cycles per loop, so that the wobble (or the pitch) meets itself at the seam.
float Snap(float rate, double loopSeconds) {
    if (rate <= 0) return rate;
    return static_cast<float>(std::max(1.0, std::round(rate * loopSeconds)) / loopSeconds);
}

bool Periodic(const Voice& v) {
    if (v.timbre.wave == Wave::Noise || v.timbre.wave == Wave::PinkNoise || v.freq.size() != 1) return false;
    if (v.timbre.filter.freq.size() > 1) return false;
    return std::all_of(v.timbre.partials.begin(), v.timbre.partials.end(),
                       [](const Partial& p) { return p.ratio == std::round(p.ratio); });
}

class ClipBuilder {
public:
    ClipBuilder(size_t frames, bool loop) : out_(frames, 0.0f), loop_(loop) {}

    // Renders the voice once and lays it down at each start.
    void Add(const Voice& v, const std::vector<double>& starts) {
        const size_t n = out_.size();
        if (n == 0) return;
        const size_t frames = Frames(AudibleSeconds(v));
        RenderVoice(v, 0, frames, scratch_);
        for (double start : starts) {
            size_t at = Frames(start);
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
    void AddBed(Voice v) {
        const size_t n = out_.size();
        const double loopSeconds = static_cast<double>(n) / kRate;
        for (float& f : v.freq) f = Snap(f, loopSeconds);
        v.timbre.vibrato.rate = Snap(v.timbre.vibrato.rate, loopSeconds);
        v.timbre.tremolo.rate = Snap(v.timbre.tremolo.rate, loopSeconds);
        v.span = loopSeconds;
        v.hold = -1;
        const size_t warmUp = Frames(kWarmUpSeconds);
        const size_t fade = std::min(Frames(kCrossfadeSeconds), n / 4);
        RenderVoice(v, -static_cast<double>(warmUp) / kRate, warmUp + n + fade, scratch_);
        const float* r = scratch_.data() + warmUp;
        // A periodic tone meets itself exactly, so its weights only need to sum to one; noise
        // is unrelated to its own past, so its powers must sum to one.
        const bool periodic = Periodic(v);
        for (size_t i = 0; i < n; ++i) {
            float s = r[i];
            if (i < fade) {
                double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
                double in = periodic ? x : std::sin(x * kPi / 2);
                double outWeight = periodic ? 1 - x : std::cos(x * kPi / 2);
                s = static_cast<float>(r[i] * in + r[n + i] * outWeight);
            }
            out_[i] += s;
        }
    }

    // A non-looping sound cut short by its "length" fades out over its last few milliseconds.
    std::vector<float> Finish(float volume, bool cut) {
        for (float& s : out_) s *= volume;
        if (cut) {
            size_t fade = std::min(Frames(kCutFadeSeconds), out_.size());
            for (size_t i = 0; i < fade; ++i)
                out_[out_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
        return std::move(out_);
    }

private:
    std::vector<float> out_;
    std::vector<float> scratch_;
    bool loop_;
};

// What a definition plays: each voice with the times it starts, the loop's beds, and how long it is.
struct Score {
    std::vector<std::pair<Voice, std::vector<double>>> events;
    std::vector<Voice> beds;
    size_t frames = 0;
};

Score ScoreOf(const SoundDefinition& def) {
    Score score;
    const double beat = def.beatSeconds();
    // How long a layer without "length" sounds.
    const double fill = def.length > 0 ? def.length : def.tracksSeconds();

    // A tune plays the same note of a track many times: one voice, several starts.
    for (const Layer& layer : def.layers) {
        Voice v{layer.timbre, layer.freq, 0, layer.length, layer.seed};
        if (layer.fillsSound() && def.loop) {
            score.beds.push_back(std::move(v));
            continue;
        }
        if (layer.fillsSound()) v.hold = std::max(0.0, fill - layer.start - layer.timbre.envelope.release);
        v.span = std::max(v.hold, 1.0 / kRate);
        score.events.push_back({std::move(v), {layer.start}});
    }
    for (const Track& track : def.tracks) {
        std::map<std::pair<float, double>, std::vector<double>> startsOfNote;
        for (const Note& note : track.notes)
            for (float freq : note.freqs) startsOfNote[{freq, note.beats * beat * track.gate}].push_back(note.beat * beat);
        for (auto& [note, starts] : startsOfNote)
            score.events.push_back({Voice{track.instrument, {note.first}, note.second, note.second, 1}, std::move(starts)});
    }

    double seconds = fill;
    if (!def.loop && def.length <= 0)
        for (const auto& [voice, starts] : score.events)
            for (double start : starts) seconds = std::max(seconds, start + voice.hold + voice.timbre.envelope.release);
    score.frames = Frames(seconds);
    return score;
}
}  // namespace

size_t Synth::FrameCount(const SoundDefinition& def) { return ScoreOf(def).frames; }

std::vector<float> Synth::Render(const SoundDefinition& def) {
    Score score = ScoreOf(def);
    ClipBuilder clip(score.frames, def.loop);
    for (const auto& [voice, starts] : score.events) clip.Add(voice, starts);
    for (Voice& bed : score.beds) clip.AddBed(std::move(bed));
    return clip.Finish(def.volume, !def.loop && def.length > 0);
}

}  // namespace engine
