// The game's own sounds: every definition in content/sounds/ renders below clipping, loops meet
// themselves, one-shots start and end in silence, and each sound the game names is there with
// the character it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthStream.h"
#include "engine/core/World.h"
#include "engine/data/ProjectSettings.h"
#include "tests/audio/SignalChecks.h"
#include "tests/audio/WavFile.h"
#include "tools/SoundRules.h"

using engine::AudioClip;

namespace {

// The root is set only when another one is in force, so repeated calls leave Resources as it is. A
// failed load gives null, with the reason in error when the caller passed one.
const AudioClip* LoadShipped(const std::string& name, std::string* error = nullptr) {
    auto& resources = engine::Resources::Get();
    if (resources.ContentRoot() != DENTIST_CONTENT_DIR) resources.SetContentRoot(DENTIST_CONTENT_DIR);
    return resources.Load<AudioClip>("sounds/" + name, error);
}

std::vector<std::string> DefinitionFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DENTIST_CONTENT_DIR) / "sounds"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // directory_iterator gives entries in no set order; sorting keeps the order of the tests the
    // same from machine to machine.
    std::sort(names.begin(), names.end());
    return names;
}

// The clip's samples as the mixer hears them, -1..1: its 16-bit steps, or its stream read through.
std::vector<float> Heard(const AudioClip* clip) {
    std::vector<float> heard;
    // A clip that gives a stream is read through in one go from frame 0. Any other clip gives null
    // here and is left to the loop below.
    if (std::unique_ptr<engine::SynthStream> stream = clip->OpenStream()) {
        heard.resize(clip->frameCount());
        stream->Read(0, heard.data(), heard.size());
    }
    // A streamed clip holds no samples, so this adds nothing after the stream's own frames and
    // needs no else. A held clip has each 16-bit step scaled by kStep to the mixer's range.
    for (int16_t s : clip->samples()) heard.push_back(s * AudioClip::kStep);
    return heard;
}

class EveryDefinition : public testing::TestWithParam<std::string> {};

// Which end check applies follows the clip's own loopSafe: a loop is measured across its seam,
// where a loud but continuous wave is fine, while a one-shot has to begin and finish close to
// zero.
TEST_P(EveryDefinition, RendersCleanly) {
    std::string error;
    const AudioClip* clip = LoadShipped(GetParam(), &error);
    ASSERT_NE(clip, nullptr) << error;
    const std::vector<float> samples = Heard(clip);
    // Strictly below 1, so a render that only just touches full scale fails too.
    EXPECT_LT(Peak(samples), 1.0f);
    if (clip->loopSafe) {
        Seam seam = MeasureSeam(samples);
        EXPECT_TRUE(seam.clean()) << "step " << seam.step << " (nearby " << seam.nearbyStep << "), bend " << seam.bend
                                  << " (nearby " << seam.nearbyBend << ")";
    } else {
        // Within 1% of full scale at both ends: a one-shot has nothing before or after it to hide
        // a jump from silence.
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        EXPECT_LT(std::abs(samples.back()), 0.01f);
    }
}

// The file's stem becomes the test's name, and gtest takes only letters, digits and underscores
// there, so definition files have to be named within that set.
INSTANTIATE_TEST_SUITE_P(Sounds, EveryDefinition, testing::ValuesIn(DefinitionFiles()),
                         [](const auto& info) { return info.param; });

// What the game expects of one sound: whether it loops, and the shortest and longest duration
// allowed in seconds, both bounds included.
struct Needed {
    const char* name;
    bool loop;
    double minSeconds, maxSeconds;
};

// Each pair is the shortest and the longest duration in seconds, read by index in the helpers
// below.
constexpr double kEffect[] = {0.1, 1.0};
constexpr double kInstrumentLoop[] = {1.0, 2.0};
constexpr double kMusic[] = {20.0, 40.0};

constexpr Needed Effect(const char* name) { return {name, false, kEffect[0], kEffect[1]}; }
constexpr Needed InstrumentLoop(const char* name) { return {name, true, kInstrumentLoop[0], kInstrumentLoop[1]}; }
constexpr Needed Music(const char* name) { return {name, true, kMusic[0], kMusic[1]}; }

// In the order of the game's sound index, then the germs' deaths and the music.
const Needed kNeeded[] = {
    Effect("choosing_char"),         Effect("chair_up"),
    Effect("mouth_open"),            Effect("happy"),
    Effect("chair_down"),            Effect("table_show"),
    Effect("gear_up"),               Effect("gear_down"),
    InstrumentLoop("purple_light"),  Effect("plier"),
    Effect("injection_needle"),      InstrumentLoop("drill"),
    InstrumentLoop("brush"),         InstrumentLoop("scanner"),
    Effect("scanner_detect"),        InstrumentLoop("antiseptic"),
    InstrumentLoop("polishing"),     Effect("brace"),
    Effect("toothpaste"),            Effect("knife"),
    Effect("composite_resin"),       Effect("apply_gel"),
    InstrumentLoop("water_toothpick"), Effect("remove_tartar"),
    InstrumentLoop("drain_machine"), Effect("finish_task"),
    Effect("win"),                   Effect("star_eff"),
    Effect("gift_box"),              Effect("dental_floss_take_food"),
    Effect("tweezers_take_trash"),   Effect("end_game"),
    Effect("germ_die_1"),            Effect("germ_die_2"),
    Effect("germ_die_3"),            Music("music_home"),
    Music("music_treatment"),
};

class NeededSound : public testing::TestWithParam<Needed> {};

// Complements the checks of every definition: those run over whatever files exist, so a deleted or
// renamed sound would simply drop out of them. Here the names are fixed, and a lost file fails its
// test.
TEST_P(NeededSound, IsThereWithItsCharacter) {
    std::string error;
    const AudioClip* clip = LoadShipped(GetParam().name, &error);
    ASSERT_NE(clip, nullptr) << error;
    // Checked both ways: an effect marked as a loop fails just as an instrument loop without the
    // mark does.
    EXPECT_EQ(clip->loopSafe, GetParam().loop);
    EXPECT_GE(clip->duration(), GetParam().minSeconds);
    EXPECT_LE(clip->duration(), GetParam().maxSeconds);
}

INSTANTIATE_TEST_SUITE_P(Sounds, NeededSound, testing::ValuesIn(kNeeded),
                         [](const auto& info) { return std::string(info.param.name); });

// As played, at the volumes of their sources: the music stays under whatever instrument works.
TEST(ShippedSounds, TheMusicIsQuieterThanEveryInstrumentLoopAsPlayed) {
    engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
    std::string error;
    ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
    engine::World world;
    std::vector<std::string> errors;
    const std::vector<tools::SoundReading> sounds = tools::ReadSounds(world, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Starts at 0 and can only go down: loops reading -20 and -26 leave -26, the level that the
    // music has to stay under.
    double quietestLoop = 0;
    for (const tools::SoundReading& r : sounds)
        if (r.kind == tools::SoundReading::Kind::Loop) quietestLoop = std::min(quietestLoop, r.loudest);
    // Counted because the loop below would pass without checking anything if no sound were classed
    // as music.
    int music = 0;
    for (const tools::SoundReading& r : sounds)
        if (r.kind == tools::SoundReading::Kind::Music) {
            EXPECT_LT(r.loudest, quietestLoop) << r.clip;
            ++music;
        }
    EXPECT_EQ(music, 2);
}

// Half a minute of music held whole would be 3 MiB each: it is synthesized as it plays instead.
TEST(ShippedSounds, TheMusicIsSynthesizedAsItPlays) {
    for (const char* music : {"music_home", "music_treatment"}) {
        const AudioClip* clip = LoadShipped(music);
        EXPECT_TRUE(clip->streamed()) << music;
        EXPECT_TRUE(clip->samples().empty()) << music;
    }
    // The contrast: a short instrument loop is held whole, so streaming is not simply on for every
    // clip.
    EXPECT_FALSE(LoadShipped("brush")->streamed());
}

// Not a check: DENTIST_SOUND_WAV_DIR=<folder> writes every sound there as WAV, to listen to them.
TEST(ShippedSounds, WritesWavFilesWhenAsked) {
    const char* dir = std::getenv("DENTIST_SOUND_WAV_DIR");
    // GTEST_SKIP returns from the test, so nothing below runs with a null folder.
    if (!dir) GTEST_SKIP() << "set DENTIST_SOUND_WAV_DIR to write the sounds as WAV files";
    std::filesystem::create_directories(dir);
    // Heard also reads streamed clips through, so the music is written in full like the rest.
    for (const std::string& name : DefinitionFiles())
        EXPECT_TRUE(WriteWav(std::filesystem::path(dir) / (name + ".wav"), Heard(LoadShipped(name)), AudioClip::kSampleRate));
}

}  // namespace
