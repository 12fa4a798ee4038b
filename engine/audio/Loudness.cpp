/*
 * Measures a signal's loudness and peaks. The constructor filters the samples once and stores a
 * running sum of their squares, from which WindowLoudness gets any window with one subtraction;
 * Integrated and LoudestMomentary are built on it. The two peak figures read the unfiltered
 * samples instead.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kBlockSeconds = 0.4;
constexpr double kBlockStep = 0.1;  // blocks overlap by three quarters
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
// A 4x interpolator: 12 taps a phase, a windowed sinc, as long as the measure's reference filter.
constexpr int kOversample = 4;
constexpr int kTaps = 12 * kOversample + 1;

// A second-order filter whose coefficients are already divided by a0. z1 and z2 carry its state
// between samples, so each signal needs a fresh filter fed in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Process(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting at any rate, from their analogue prototypes (at 48 kHz these
// give the coefficients the measure tabulates).
Biquad HighShelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // The tangent warps the corner frequency so that it lands in the right place after the
    // bilinear transform. The shelf leaves constant input at gain 1 and rises to vh, about 1.585
    // or 4 dB, at the top of the band.
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
            (1 - k / q + k * k) / a0};
}

Biquad LowCut(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    // The 1, -2, 1 numerator sums to zero, so a constant offset dies away instead of counting as
    // loudness.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

const std::array<double, kTaps>& Interpolator() {
    static const std::array<double, kTaps> taps = [] {
        std::array<double, kTaps> h{};
        const double centre = (kTaps - 1) / 2.0;
        for (int k = 0; k < kTaps; ++k) {
            // With 49 taps the centre is 24 and t moves in quarter samples. The sinc is 1 at the
            // centre and practically zero at other whole t, so phase 0 passes the original samples
            // through.
            double t = (k - centre) / kOversample;
            double sinc = t == 0 ? 1 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
            double w = 0.42 - 0.5 * std::cos(2 * std::numbers::pi * k / (kTaps - 1)) +
                       0.08 * std::cos(4 * std::numbers::pi * k / (kTaps - 1));
            h[static_cast<size_t>(k)] = sinc * w;
        }
        return h;
    }();
    return taps;
}

double FromMeanSquare(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : Loudness::kSilent; }
}  // namespace

// Only a reference to the samples is kept, so the vector must outlive this object and stay
// unchanged.
Loudness::Loudness(const std::vector<float>& samples, double sampleRate) : samples_(samples), rate_(sampleRate) {
    Biquad shelf = HighShelf(rate_), cut = LowCut(rate_);
    squares_.reserve(samples.size() + 1);
    squares_.push_back(0);
    for (float s : samples) {
        double k = cut.Process(shelf.Process(s));
        // Entry i holds the sum over the first i samples, hence the leading 0; the window [a, b)
        // is entry b minus entry a.
        squares_.push_back(squares_.back() + k * k);
    }
}

double Loudness::Decibels(double level) { return level > 0 ? std::max(kSilent, 20 * std::log10(level)) : kSilent; }

double Loudness::WindowLoudness(long from, long count) const {
    const long n = static_cast<long>(samples_.size());
    long a = std::clamp(from, 0L, n), b = std::clamp(from + count, 0L, n);
    // Dividing by count rather than b - a makes the part outside the signal count as silence: 4410
    // samples in a 17640 window read about 6 dB lower than alone.
    return FromMeanSquare((squares_[static_cast<size_t>(b)] - squares_[static_cast<size_t>(a)]) / static_cast<double>(count));
}

double Loudness::Integrated() const {
    const long block = std::lround(kBlockSeconds * rate_), step = std::lround(kBlockStep * rate_);
    std::vector<double> blocks;
    // Only whole blocks count. At 44100 Hz a block is 17640 samples and a step 4410, so one second
    // gives 7 blocks, and a signal under 400 ms gives none and reads kSilent.
    for (long from = 0; from + block <= static_cast<long>(samples_.size()); from += step) {
        double l = WindowLoudness(from, block);
        if (l > kAbsoluteGate) blocks.push_back(l);
    }
    auto meanLoudness = [&](double above) {
        double sum = 0;
        int count = 0;
        for (double l : blocks)
            if (l > above) {
                // Loudness is turned back into power before averaging, because decibels do not
                // average: -20 and -30 give about -22.6, not -25.
                sum += std::pow(10.0, (l + 0.691) / 10);
                ++count;
            }
        return count ? FromMeanSquare(sum / count) : kSilent;
    };
    if (blocks.empty()) return kSilent;
    // The inner mean sets the relative gate. Blocks of -20, -20 and -50 average about -21.8, so
    // the gate is -31.8, the -50 block drops out and the result is -20.
    return meanLoudness(meanLoudness(kAbsoluteGate) + kRelativeGate);
}

double Loudness::LoudestMomentary(double* at) const {
    const long block = std::lround(kBlockSeconds * rate_), n = static_cast<long>(samples_.size());
    if (at) *at = 0;
    if (n <= block) return WindowLoudness(0, block);
    double loudest = kSilent;
    // Moves one sample at a time, which the running sum keeps cheap; on a tie the earliest window
    // stays.
    for (long from = 0; from + block <= n; ++from)
        if (double l = WindowLoudness(from, block); l > loudest) {
            loudest = l;
            if (at) *at = static_cast<double>(from) / rate_;
        }
    return loudest;
}

double Loudness::SamplePeak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return Decibels(peak);
}

double Loudness::TruePeak() const {
    // Each phase of the interpolator as its own short filter over the signal padded with silence.
    constexpr int kPhaseTaps = (kTaps + kOversample - 1) / kOversample;
    const std::array<double, kTaps>& h = Interpolator();
    std::array<std::array<double, kPhaseTaps>, kOversample> phases{};
    for (int k = 0; k < kTaps; ++k) phases[static_cast<size_t>(k % kOversample)][static_cast<size_t>(k / kOversample)] = h[static_cast<size_t>(k)];
    // Each phase has 13 taps. Silence in front keeps x[-j] inside the buffer at the first sample,
    // and silence behind lets the filter's delayed output run out past the last.
    std::vector<double> padded(samples_.size() + 2 * kPhaseTaps, 0.0);
    std::copy(samples_.begin(), samples_.end(), padded.begin() + kPhaseTaps);
    double peak = 0;
    const double* end = padded.data() + padded.size();
    for (const double* x = padded.data() + kPhaseTaps; x < end; ++x)
        for (const auto& phase : phases) {
            const double* taps = phase.data();
            double y = 0;
            for (int j = 0; j < kPhaseTaps; ++j) y += taps[j] * x[-j];
            if (y > peak || -y > peak) peak = y < 0 ? -y : y;
        }
    return Decibels(peak);
}

}  // namespace engine
