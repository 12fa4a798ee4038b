#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::detail {

namespace {

constexpr double kSecondsPerSample = 1.0 / kSynthRate;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;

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

}  // namespace

size_t SynthFrames(double seconds) { return static_cast<size_t>(std::max(0.0, std::round(seconds * kSynthRate))); }

double SynthVoice::AudibleSeconds() const {
    const Envelope& e = timbre.envelope;
    if (e.sustain == 0 && e.attack + e.decay <= hold) return e.attack + e.decay;
    return hold + e.release;
}

SynthNoise::SynthNoise(Wave colour, uint32_t seed)
    : pink_(colour == Wave::PinkNoise), state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
}

double SynthNoise::Next() {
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

void SynthFilter::Tune(double freq, double q) {
    double g = std::tan(kPi * std::min(freq, 0.45 * kSynthRate) / kSynthRate);
    k_ = 1 / q;
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

double SynthFilter::Process(double in, FilterType type) {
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

VoiceRenderer::VoiceRenderer(const SynthVoice& voice, double t0)
    : voice_(&voice), t0_(t0), phase_(voice.freq.front() * t0), noise_(voice.timbre.wave, voice.seed) {
    const Timbre& tb = voice.timbre;
    // Vibrato swings the phase; this much per Hz of pitch gives the asked-for swing in pitch.
    vibratoReach_ = tb.vibrato.rate > 0 && tb.vibrato.depth > 0
                        ? (std::pow(2.0, tb.vibrato.depth / 12.0) - 1) / (kTwoPi * tb.vibrato.rate)
                        : 0;
    if (tb.filter.type != FilterType::None) filter_.Tune(Glide(tb.filter.freq, t0 / voice.span), tb.filter.q);
}

void VoiceRenderer::Render(float* out, size_t frames) {
    const SynthVoice& v = *voice_;
    const Timbre& tb = v.timbre;
    const bool noisy = tb.wave == Wave::Noise || tb.wave == Wave::PinkNoise;
    const bool steady = v.freq.size() == 1;
    const bool filtered = tb.filter.type != FilterType::None;
    for (size_t n = 0; n < frames; ++n) {
        // Time counts from the run's first sample, so that a run cut into calls adds up the same.
        const size_t i = done_ + n;
        const double t = t0_ + static_cast<double>(i) * kSecondsPerSample;
        const double freq = steady ? v.freq.front() : Glide(v.freq, t / v.span);
        double s = 0;
        if (noisy) {
            s = noise_.Next();
        } else {
            // Steady pitches take their phase from the clock, so a loop holds a whole number of periods exactly.
            phase_ = steady ? freq * t : phase_ + freq * kSecondsPerSample;
            double p = phase_;
            if (vibratoReach_ > 0) p += freq * vibratoReach_ * kSine(tb.vibrato.rate * t);
            const double step = freq * kSecondsPerSample;
            for (const Partial& partial : tb.partials)
                s += partial.volume * WaveAt(tb.wave, Frac(p * partial.ratio), step * partial.ratio);
        }
        if (filtered) {
            if (tb.filter.freq.size() > 1 && i % 16 == 0) filter_.Tune(Glide(tb.filter.freq, t / v.span), tb.filter.q);
            s = filter_.Process(s, tb.filter.type);
        }
        double level = tb.volume * (v.hold < 0 ? 1.0 : EnvelopeAt(tb.envelope, t, v.hold));
        if (tb.tremolo.depth > 0) level *= 1 - tb.tremolo.depth * 0.5 * (1 - kSine(tb.tremolo.rate * t + 0.25));
        out[n] = static_cast<float>(s * level);
    }
    done_ += frames;
}

}  // namespace engine::detail
