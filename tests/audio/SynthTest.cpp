// The synthesizer: the same definition gives the same samples, lengths follow the definition, and
// loops meet themselves without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "tests/audio/SignalChecks.h"

using engine::AudioClip;
using engine::SoundDefinition;
using engine::Synth;

namespace {

SoundDefinition Parse(const char* text) {
    SoundDefinition def;
    std::string error;
    EXPECT_TRUE(SoundDefinition::FromJson(nlohmann::json::parse(text), "sounds/test.json", def, error)) << error;
    return def;
}

std::vector<float> Render(const char* text) { return Synth::Render(Parse(text)); }

TEST(Synth, SameDefinitionSameSamples) {
    const char* noisy = R"({"layers": [{"wave": "pink_noise", "length": 0.3,
                            "filter": {"type": "bandpass", "freq": [800, 3000], "q": 2}}]})";
    EXPECT_EQ(Render(noisy), Render(noisy));
    const char* otherSeed = R"({"layers": [{"wave": "pink_noise", "length": 0.3, "seed": 7,
                                "filter": {"type": "bandpass", "freq": [800, 3000], "q": 2}}]})";
    EXPECT_NE(Render(noisy), Render(otherSeed));
}

struct LengthCase {
    const char* what;
    const char* definition;
    double seconds;
};

class SynthLength : public testing::TestWithParam<LengthCase> {};

TEST_P(SynthLength, FollowsTheDefinition) {
    auto samples = Render(GetParam().definition);
    EXPECT_EQ(samples.size(), static_cast<size_t>(std::lround(GetParam().seconds * AudioClip::kSampleRate)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SynthLength,
    testing::Values(
        LengthCase{"a layer and its release", R"({"layers": [{"length": 0.2, "envelope": {"release": 0.1}}]})", 0.3},
        LengthCase{"the latest layer ends it",
                   R"({"layers": [{"length": 0.1}, {"start": 0.1, "length": 0.1, "envelope": {"release": 0.05}}]})",
                   0.25},
        LengthCase{"a given length cuts", R"({"length": 0.25, "layers": [{"length": 1}]})", 0.25},
        LengthCase{"a loop is as long as it says", R"({"loop": true, "length": 1.5, "layers": [{"wave": "saw"}]})", 1.5},
        LengthCase{"a looping tune is as long as its bars",
                   R"({"loop": true, "tempo": 120, "tracks": [{"notes": "C5 4 E5 8 r 8  G5 2."}]})", 2.5},
        LengthCase{"a tune rings out after its last note",
                   R"({"tempo": 120, "tracks": [{"notes": "C5 4", "gate": 1,
                       "instrument": {"envelope": {"release": 0.25}}}]})",
                   0.75}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

struct SeamCase {
    const char* what;
    const char* definition;
};

class LoopSeam : public testing::TestWithParam<SeamCase> {};

TEST_P(LoopSeam, EndMeetsStart) {
    auto samples = Render(GetParam().definition);
    Seam seam = MeasureSeam(samples);
    EXPECT_TRUE(seam.clean()) << "step " << seam.step << " (nearby " << seam.nearbyStep << "), bend " << seam.bend
                              << " (nearby " << seam.nearbyBend << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoopSeam,
    testing::Values(
        SeamCase{"tone_at_an_odd_pitch", R"({"loop": true, "length": 1, "layers": [{"wave": "sine", "freq": 441.3}]})"},
        SeamCase{"saw_with_vibrato_and_tremolo",
                 R"({"loop": true, "length": 0.7, "layers": [{"wave": "saw", "freq": 310,
                     "vibrato": {"rate": 5.3, "depth": 0.5}, "tremolo": {"rate": 3.1, "depth": 0.4},
                     "filter": {"type": "lowpass", "freq": 1200}}]})"},
        SeamCase{"inharmonic_bell", R"({"loop": true, "length": 1, "layers": [{"freq": 500,
                     "partials": [[1, 1], [2.76, 0.5], [5.4, 0.25]]}]})"},
        SeamCase{"glide_there_and_back",
                 R"({"loop": true, "length": 1.2, "layers": [{"wave": "triangle", "freq": [300, 600, 300]}]})"},
        SeamCase{"filtered_noise", R"({"loop": true, "length": 1, "layers": [{"wave": "noise",
                     "filter": {"type": "bandpass", "freq": [1500, 3500, 1500], "q": 1.5}}]})"},
        SeamCase{"beeps_ringing_past_the_end",
                 R"({"loop": true, "length": 1, "layers": [{"wave": "pink_noise", "volume": 0.2},
                     {"freq": 880, "start": 0.9, "length": 0.15, "envelope": {"release": 0.1}}]})"},
        SeamCase{"tune_whose_last_note_rings_on",
                 R"({"loop": true, "tempo": 100, "tracks": [{"notes": "C5 8 E5 8 G5 4 C6 2",
                     "instrument": {"wave": "triangle", "envelope": {"release": 0.6}}}]})"}),
    [](const auto& info) { return std::string(info.param.what); });

// The measure itself must catch a click: a tone cut at an arbitrary point does not loop.
TEST(LoopSeam, NaiveCutIsCaught) {
    std::vector<float> cut(AudioClip::kSampleRate);
    for (size_t i = 0; i < cut.size(); ++i)
        cut[i] = 0.5f * static_cast<float>(std::sin(2 * 3.14159265 * 441.3 * static_cast<double>(i) / AudioClip::kSampleRate));
    EXPECT_FALSE(MeasureSeam(cut).clean());
}

}  // namespace
