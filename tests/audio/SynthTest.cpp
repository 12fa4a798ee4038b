// The synthesizer: the same definition gives the same samples, lengths follow the definition,
// loops meet themselves without a click, and a sound synthesized as it plays is the same sound.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthStream.h"
#include "tests/audio/SignalChecks.h"

using engine::AudioClip;
using engine::SoundDefinition;
using engine::Synth;

namespace {

// Uses EXPECT because ASSERT needs a function returning void. After a refused definition the test
// therefore goes on with whatever def holds, and the printed error explains the failures that
// follow.
SoundDefinition Parse(const char* text) {
    SoundDefinition def;
    std::string error;
    EXPECT_TRUE(SoundDefinition::FromJson(nlohmann::json::parse(text), "sounds/test.json", def, error)) << error;
    return def;
}

std::vector<float> Render(const char* text) { return Synth::Render(Parse(text)); }

// Noise is the part that could differ between renders, so both definitions use it. The first names
// no seed, so the default one has to be fixed too.
TEST(Synth, SameDefinitionSameSamples) {
    const char* noisy = R"({"layers": [{"wave": "pink_noise", "length": 0.3,
                            "filter": {"type": "bandpass", "freq": [800, 3000], "q": 2}}]})";
    EXPECT_EQ(Render(noisy), Render(noisy));
    const char* otherSeed = R"({"layers": [{"wave": "pink_noise", "length": 0.3, "seed": 7,
                                "filter": {"type": "bandpass", "freq": [800, 3000], "q": 2}}]})";
    // Only the seed differs between the two, so this shows that the seed reaches the noise and
    // that the equality above is not trivial.
    EXPECT_NE(Render(noisy), Render(otherSeed));
}

struct LengthCase {
    const char* what;
    const char* definition;
    double seconds;
};

class SynthLength : public testing::TestWithParam<LengthCase> {};

// Compares the exact frame count. The product is rounded because a value such as 0.3 has no exact
// binary form, and a plain cast could lose a frame.
TEST_P(SynthLength, FollowsTheDefinition) {
    auto samples = Render(GetParam().definition);
    EXPECT_EQ(samples.size(), static_cast<size_t>(std::lround(GetParam().seconds * AudioClip::kSampleRate)));
}

// At tempo 120 a beat lasts 0.5 s. The looping tune has 1 + 0.5 + 0.5 + 3 = 5 beats, the dotted
// half counting 3, so it lasts 2.5 s with no release added. The tune that rings out plays one beat
// at full gate and then releases: 0.5 + 0.25 = 0.75 s. With two layers the later end counts: 0.1 +
// 0.1 + 0.05 = 0.25 s.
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
        // These descriptions contain spaces, which gtest refuses in a test name, so everything but
        // letters and digits becomes an underscore. Two descriptions must not turn into the same
        // name.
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

// Judges the seam against the signal beside it rather than a fixed limit, so a saw may keep its
// steep edges and noise its roughness.
TEST_P(LoopSeam, EndMeetsStart) {
    auto samples = Render(GetParam().definition);
    Seam seam = MeasureSeam(samples);
    EXPECT_TRUE(seam.clean()) << "step " << seam.step << " (nearby " << seam.nearbyStep << "), bend " << seam.bend
                              << " (nearby " << seam.nearbyBend << ")";
}

// Each case would click if the loop were simply cut at its length. 441.3 Hz over 1 s leaves 0.3 of
// a cycle over, and 5.3 Hz vibrato over 0.7 s makes 3.71 turns. The beep starts at 0.9 s and
// sounds for 0.15 + 0.1 s, so it ends at 1.15 s, and its last 0.15 s must not break off at the
// seam.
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
    // One second holds 441.3 cycles, so the last sample sits near 0.48 while the first is 0, a
    // step many times larger than those between neighbours.
    std::vector<float> cut(AudioClip::kSampleRate);
    for (size_t i = 0; i < cut.size(); ++i)
        cut[i] = 0.5f * static_cast<float>(std::sin(2 * 3.14159265 * 441.3 * static_cast<double>(i) / AudioClip::kSampleRate));
    EXPECT_FALSE(MeasureSeam(cut).clean());
}

struct StreamCase {
    const char* what;
    const char* definition;
};

class StreamedSound : public testing::TestWithParam<StreamCase> {};

// Read in uneven pieces, on past a loop's end, and from wherever a voice is picked up.
TEST_P(StreamedSound, ReadsWhatTheWholeRenderHolds) {
    const SoundDefinition def = Parse(GetParam().definition);
    // Streaming covers only some definitions; a case outside them stops here instead of comparing
    // meaningless samples.
    ASSERT_TRUE(engine::SynthStream::CanPlay(def));
    const std::vector<float> whole = Synth::Render(def);
    const size_t n = whole.size();
    // Past the end a loop starts over and a one-shot is silent: frame n + 3 is frame 3 again or 0.
    auto expected = [&](size_t i) { return def.loop ? whole[i % n] : i < n ? whole[i] : 0.0f; };
    engine::SynthStream stream(def);
    ASSERT_EQ(stream.frameCount(), n);

    const size_t pieces[] = {1, 7, 256, 1000, 3, 4999};
    std::vector<float> piece(5000);
    float worst = 0;
    // The step adds the size set in the body, so each read begins where the last one ended. Going
    // on to two and a half lengths takes a loop over its seam twice and a one-shot well into
    // silence.
    for (size_t at = 0, p = 0; at < n * 5 / 2; at += piece.size(), ++p) {
        piece.resize(pieces[p % std::size(pieces)]);
        stream.Read(at, piece.data(), piece.size());
        for (size_t k = 0; k < piece.size(); ++k) worst = std::max(worst, std::abs(piece[k] - expected(at + k)));
    }
    EXPECT_LE(worst, 1e-6f) << "read on in pieces";

    worst = 0;
    piece.resize(700);
    // None of these starts where the read before it ended, and some lie behind it, so the stream
    // cannot just carry on. The read from n - 5 also crosses the end after five frames.
    for (size_t at : {n / 3, n - 5, size_t{0}, n / 2 + 11}) {
        stream.Read(at, piece.data(), piece.size());
        for (size_t k = 0; k < piece.size(); ++k) worst = std::max(worst, std::abs(piece[k] - expected(at + k)));
    }
    EXPECT_LE(worst, 1e-6f) << "picked up anywhere";
}

// Between them the cases take both branches of expected, tracks and layers, and noise through a
// filter, whose output depends on earlier samples. The saw lasts 1 s in a sound of 0.4 s, so the
// stream must stop in the middle of a layer just as the whole render does.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamedSound,
    testing::Values(
        StreamCase{"tune_ringing_past_its_end_over_filtered_noise",
                   R"({"loop": true, "tempo": 100, "volume": 0.8, "tracks": [
                       {"notes": "C5 8 E5 8 G5+B5 4 C6 2", "instrument": {"wave": "square", "envelope": {"release": 0.6},
                        "vibrato": {"rate": 5, "depth": 0.3}}},
                       {"notes": "C3 4 r 4 C3 4 C3 4", "instrument": {"wave": "noise",
                        "filter": {"type": "bandpass", "freq": [800, 3000], "q": 2}}}]})"},
        StreamCase{"sound_cut_short_by_its_length",
                   R"({"length": 0.4, "volume": 0.5, "layers": [{"wave": "saw", "freq": [300, 600], "length": 1},
                       {"start": 0.1, "wave": "pink_noise", "length": 0.2, "filter": {"type": "lowpass", "freq": 900}}]})"},
        StreamCase{"tune_ringing_out_after_its_last_note",
                   R"({"tempo": 140, "tracks": [{"notes": "C5 4 D5 8 E5 8 r 4 G5 4",
                       "instrument": {"wave": "triangle", "envelope": {"release": 0.3}}}]})"}),
    [](const auto& info) { return std::string(info.param.what); });

// The first has a layer without a length, which fills the loop. In the second a beat at tempo 120
// makes a 0.5 s loop, while the note's release alone takes 2 s. In the third the rest stretches
// the loop to 1 s, and the note fits.
TEST(StreamedSound, IsNotForBedsNorForNotesLongerThanTheirLoop) {
    EXPECT_FALSE(engine::SynthStream::CanPlay(Parse(R"({"loop": true, "length": 1, "layers": [{"wave": "saw"}]})")));
    EXPECT_FALSE(engine::SynthStream::CanPlay(Parse(
        R"({"loop": true, "tempo": 120, "tracks": [{"notes": "C5 4", "instrument": {"envelope": {"release": 2}}}]})")));
    EXPECT_TRUE(engine::SynthStream::CanPlay(Parse(R"({"loop": true, "tempo": 120, "tracks": [{"notes": "C5 4 r 4"}]})")));
}

}  // namespace
