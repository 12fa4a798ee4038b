// A broken sound definition fails with one message naming the file and the place inside it.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/audio/TempContent.h"

namespace {

// One definition that must be refused. The first field becomes the test's name, so it keeps to
// letters, digits and underscores; the message is compared whole, so any change of wording in the
// loader shows up here.
struct BrokenCase {
    const char* what;
    const char* text;  // null: no file at all
    const char* message;
};

class BrokenDefinition : public testing::TestWithParam<BrokenCase> {};

// All cases load the same path, and each gets a fresh TempContent, so the file of one case never
// lies in the folder of the next. When text is null nothing is written and the load meets an empty
// folder.
TEST_P(BrokenDefinition, FailsWithOneMessage) {
    TempContent content;
    if (GetParam().text) content.Write("sounds/bad.json", GetParam().text);
    std::string error;
    EXPECT_EQ(engine::Resources::Get().Load<engine::AudioClip>("sounds/bad", &error), nullptr);
    EXPECT_EQ(error, GetParam().message);
}

// Places in the messages count list items from 0 but lines and columns from 1. In bad_json the
// stray brace follows two spaces and {"length": 0.1, on the second line, which makes it column 18.
// In tracks_of_different_lengths a beat is a quarter note: two halves make 2 + 2 = 4 beats, while
// a whole and a quarter make 4 + 1 = 5. Notes given as a list are reported with their index, as in
// notes[1]; a single string is reported as notes alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDefinition,
    testing::Values(
        BrokenCase{"missing_file", nullptr, "sounds/bad.json: missing file"},
        BrokenCase{"bad_json", "{\"layers\": [\n  {\"length\": 0.1,}\n]}", "sounds/bad.json: bad JSON at line 2, column 18"},
        BrokenCase{"misspelt_wave", R"({"layers": [{"length": 0.1}, {"wave": "sqare", "length": 0.1}]})",
                   "sounds/bad.json: layers[1].wave: unknown wave \"sqare\" (known: sine, triangle, square, saw, "
                   "noise, pink_noise)"},
        BrokenCase{"unknown_key", R"({"layers": [{"length": 0.1, "envelope": {"atack": 0.1}}]})",
                   "sounds/bad.json: layers[0].envelope.atack: unknown key (known here: attack, decay, sustain, "
                   "release)"},
        BrokenCase{"wrong_type", R"({"layers": [{"length": "long"}]})",
                   "sounds/bad.json: layers[0].length: expected a number, got a string"},
        BrokenCase{"out_of_range", R"({"layers": [{"length": 0.1, "envelope": {"sustain": 2}}]})",
                   "sounds/bad.json: layers[0].envelope.sustain: must be from 0 to 1, got 2"},
        BrokenCase{"inaudible", R"({"layers": [{"length": 0.1, "freq": [440, 30000]}]})",
                   "sounds/bad.json: layers[0].freq[1]: must be from 0 to 20000, got 30000"},
        BrokenCase{"unknown_note", R"({"tracks": [{"notes": ["C5 8 E5 8", "G5 4 H5 4"]}]})",
                   "sounds/bad.json: tracks[0].notes[1]: unknown note \"H5\" (a letter A-G, # or b, an octave 0-8; "
                   "r for a rest)"},
        BrokenCase{"note_without_length", R"({"tracks": [{"notes": "C5 8 E5"}]})",
                   "sounds/bad.json: tracks[0].notes: \"E5\" needs a length after it (1, 2, 4, 8, 16 or 32; a dot "
                   "for dotted)"},
        BrokenCase{"tracks_of_different_lengths", R"({"tracks": [{"notes": "C5 2 C5 2"}, {"notes": "E4 1 G4 4"}]})",
                   "sounds/bad.json: tracks[1]: lasts 5 beats, tracks[0] lasts 4"},
        BrokenCase{"loop_without_length", R"({"loop": true, "layers": [{"wave": "noise"}]})",
                   "sounds/bad.json: layers[0]: a layer without \"length\" fills the sound, so the sound needs a "
                   "\"length\""},
        BrokenCase{"envelope_at_the_seam",
                   R"({"loop": true, "length": 1, "layers": [{"wave": "noise", "envelope": {"attack": 0.1}}]})",
                   "sounds/bad.json: layers[0].envelope: a layer filling a loop has no envelope (it would be heard "
                   "at the seam)"},
        BrokenCase{"a_billion_seconds", R"({"length": 1e9, "layers": [{"wave": "noise"}]})",
                   "sounds/bad.json: length: must be from 0 to 60, got 1e+09"},
        BrokenCase{"endless_release", R"({"layers": [{"length": 0.1, "envelope": {"release": 1e9}}]})",
                   "sounds/bad.json: layers[0].envelope.release: must be from 0 to 10, got 1e+09"},
        BrokenCase{"nothing_to_play", R"({"volume": 0.5})",
                   "sounds/bad.json: (top): a sound needs \"layers\" or \"tracks\""}),
    [](const auto& info) { return std::string(info.param.what); });

// The name is the path as asked for, without the extension, and a definition that does not mention
// loop is not loop-safe.
TEST(SoundAsset, LoadsOnceByPathAndKnowsItsName) {
    TempContent content;
    content.Write("sounds/beep.json", R"({"layers": [{"freq": 880, "length": 0.1}]})");
    const engine::AudioClip* clip = engine::Resources::Get().Load<engine::AudioClip>("sounds/beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "sounds/beep");
    EXPECT_FALSE(clip->loopSafe);
    // The layer is 0.1 s long and names no envelope; the other 0.05 s is the release it gets by
    // default.
    EXPECT_NEAR(clip->duration(), 0.15, 1e-6);
    // The second load has to give the same object, not an equal copy, so pointers to a clip can be
    // compared and shared.
    EXPECT_EQ(engine::Resources::Get().Load<engine::AudioClip>("sounds/beep"), clip);
}

// The path climbs out of sounds/ and then out of the content folder.
TEST(SoundAsset, StaysInsideTheContentFolder) {
    TempContent content;
    std::string error;
    EXPECT_EQ(engine::Resources::Get().Load<engine::AudioClip>("sounds/../../secret", &error), nullptr);
    // The message is not the one for a missing file, which shows that the path itself is refused
    // and not merely that nothing was found there.
    EXPECT_EQ(error, "sounds/../../secret.json: sound paths stay inside the content folder");
}

}  // namespace
