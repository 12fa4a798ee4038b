// The loudness measure against the broadcast standard's own calibration and its gates.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/Loudness.h"

using engine::Loudness;

namespace {
constexpr double kRate = 44100;

std::vector<float> Sine(double freq, double amplitude, double seconds, double phase = 0) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * freq * static_cast<double>(i) / kRate + phase));
    return s;
}

std::vector<float> Then(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

double Amplitude(double dbfs) { return std::pow(10.0, dbfs / 20); }
}  // namespace

TEST(Loudness, AFullScaleSineAt997HzInOneChannelReadsItsCalibratedLevel) {
    const std::vector<float> tone = Sine(997, 1, 10);
    Loudness l(tone);
    EXPECT_NEAR(l.Integrated(), -3.01, 0.02);
    EXPECT_NEAR(l.LoudestMomentary(), -3.01, 0.02);
    EXPECT_NEAR(l.TruePeak(), 0, 0.05);
    // 20 dB down reads 20 LU less.
    const std::vector<float> quiet = Sine(997, Amplitude(-20), 10);
    EXPECT_NEAR(Loudness(quiet).Integrated(), -23.01, 0.02);
}

TEST(Loudness, TheKWeightingCutsTheBassAndLiftsTheTreble) {
    const std::vector<float> bass = Sine(30, 1, 5), treble = Sine(4000, 1, 5);
    EXPECT_LT(Loudness(bass).Integrated(), -3.01 - 3);
    EXPECT_GT(Loudness(treble).Integrated(), -3.01 + 3);
}

TEST(Loudness, SilenceAndQuietPassagesAreGatedOutOfTheIntegratedLevel) {
    // Silence falls under the absolute gate: half a signal of silence reads as the tone alone.
    const std::vector<float> withSilence = Then(Sine(997, Amplitude(-20), 10), std::vector<float>(10 * 44100, 0.0f));
    EXPECT_NEAR(Loudness(withSilence).Integrated(), -23.01, 0.1);
    // A passage 20 LU under the rest falls under the relative gate (10 LU under the mean) ...
    const std::vector<float> underGate = Then(Sine(997, Amplitude(-20), 10), Sine(997, Amplitude(-40), 10));
    EXPECT_NEAR(Loudness(underGate).Integrated(), -23.01, 0.1);
    // ... one 6 LU under counts.
    const std::vector<float> overGate = Then(Sine(997, Amplitude(-20), 10), Sine(997, Amplitude(-26), 10));
    EXPECT_LT(Loudness(overGate).Integrated(), -23.01 - 1.5);
    EXPECT_NEAR(Loudness(overGate).LoudestMomentary(), -23.01, 0.05);
    EXPECT_EQ(Loudness(std::vector<float>(44100, 0.0f)).Integrated(), Loudness::kSilent);
}

TEST(Loudness, TheLoudest400MsOfAShortSoundCountsTheRestOfTheWindowAsSilence) {
    // 100 ms of tone in a 400 ms window: a quarter of the energy, 6 dB under.
    const std::vector<float> blip = Sine(997, 1, 0.1);
    EXPECT_NEAR(Loudness(blip).LoudestMomentary(), -3.01 - 6.02, 0.1);
}

TEST(Loudness, TheTruePeakFindsWhatLiesBetweenTheSamples) {
    // A quarter of the rate, 45 degrees off: every sample sits at 0.707 while the wave reaches 1.
    const std::vector<float> tone = Sine(kRate / 4, 1, 1, std::numbers::pi / 4);
    Loudness l(tone);
    EXPECT_NEAR(l.SamplePeak(), -3.01, 0.05);
    EXPECT_NEAR(l.TruePeak(), 0, 0.3);
}
