#pragma once
// How loud a mono signal is to the ear, by the broadcast loudness measure: K-weighting (a high
// shelf and a low cut), mean square in LUFS, integrated over 400 ms blocks with the absolute
// (-70 LUFS) and relative (-10 LU) gates; the loudest 400 ms (momentary loudness); the true peak
// between the samples, 4x oversampled. A mono signal counts as one channel, as the device plays it.
#include <vector>

namespace engine {

class Loudness {
public:
    // What any figure reads for silence.
    static constexpr double kSilent = -120;

    explicit Loudness(const std::vector<float>& samples, double sampleRate = 44100);

    // The gated loudness of the whole signal, LUFS.
    double Integrated() const;
    // The loudness of its loudest 400 ms, LUFS; a shorter signal counts as padded with silence.
    // `at`, when given, gets the second that window starts.
    double LoudestMomentary(double* at = nullptr) const;
    // The highest level between the samples, dBTP.
    double TruePeak() const;
    // The highest sample, dBFS.
    double SamplePeak() const;

    // Decibels of a level (full scale is 1); kSilent for nothing.
    static double Decibels(double level);

private:
    // The loudness of the K-weighted mean square over samples [from, from + count), LUFS.
    double WindowLoudness(long from, long count) const;

    const std::vector<float>& samples_;
    double rate_;
    std::vector<double> squares_;  // running sum of the K-weighted squares, one more than the samples
};

}  // namespace engine
