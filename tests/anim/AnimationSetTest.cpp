// Animation files: what a level designer's mistakes report, how keys blend, and the game's own files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationSet.h"
#include "engine/data/AssetChecks.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Points the shared Resources at the game's content folder for each test and clears them
// afterwards, so that one test's loads do not carry over into the next.
class ContentRoot : public testing::Test {
protected:
    ContentRoot() { Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR); }
    ~ContentRoot() override { Resources::Get().Clear(); }
};

// One faulty animation file, given as text, and the error it must produce. The message is compared
// in full, so rewording an error in the parser means changing the matching case.
struct BadCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* text;
    const char* message;  // the whole message: file, path inside it, reason
};

// Needs the content folder because UnknownSprite looks its sprites up there: the first one must
// exist for the error to name the second.
class BadFileTest : public ContentRoot, public testing::WithParamInterface<BadCase> {};

TEST_P(BadFileTest, NamesFileAndPath) {
    AnimationSet set;
    std::string error;
    // The path only labels the message. The JSON comes in already parsed, so no box.json has to
    // exist.
    EXPECT_FALSE(AnimationSet::FromJson(nlohmann::json::parse(GetParam().text), "animations/box.json", set, error));
    EXPECT_EQ(error, GetParam().message);
}

// Indexes in the messages count from 0, so the second rotation key of the first animation is
// animations[0].rotation[1]. NoList both misspells the list's key and lacks the right one, and the
// unknown key is what gets reported. UnknownEase and UnknownChannel spell out every accepted name,
// so adding an ease or a channel changes their expected text.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadFileTest,
    testing::Values(
        BadCase{"NoList", R"({"animation": []})",
                "animations/box.json: animation: unknown key (known here: animations)"},
        BadCase{"EmptyList", R"({"animations": []})", "animations/box.json: animations: expected a list of animations"},
        BadCase{"NoDuration", R"({"animations": [{"name": "drop"}]})",
                "animations/box.json: animations[0]: missing \"duration\""},
        BadCase{"ZeroDuration", R"({"animations": [{"name": "drop", "duration": 0}]})",
                "animations/box.json: animations[0].duration: must be more than 0 seconds and at most 60"},
        BadCase{"DurationOverAMinute", R"({"animations": [{"name": "drop", "duration": 60.01}]})",
                "animations/box.json: animations[0].duration: must be more than 0 seconds and at most 60"},
        BadCase{"DuplicateName", R"({"animations": [{"name": "drop", "duration": 1}, {"name": "drop", "duration": 2}]})",
                "animations/box.json: animations[1].name: \"drop\" is already an animation of this file"},
        BadCase{"KeyAfterTheEnd",
                R"({"animations": [{"name": "drop", "duration": 1, "rotation": [{"time": 0, "value": 0}, {"time": 1.5, "value": 9}]}]})",
                "animations/box.json: animations[0].rotation[1].time: must lie within the duration (0 to 1.0)"},
        BadCase{"KeysOutOfOrder",
                R"({"animations": [{"name": "drop", "duration": 1, "alpha": [{"time": 0.5, "value": 0}, {"time": 0.2, "value": 1}]}]})",
                "animations/box.json: animations[0].alpha[1].time: keys must be in time order"},
        BadCase{"WrongValueType",
                R"({"animations": [{"name": "drop", "duration": 1, "offset": [{"time": 0, "value": 3}]}]})",
                "animations/box.json: animations[0].offset[0].value: expected [x, y], got an integer"},
        BadCase{"AlphaAboveOne", R"({"animations": [{"name": "a", "duration": 1, "alpha": [{"time": 0, "value": 2}]}]})",
                "animations/box.json: animations[0].alpha[0].value: must be from 0.0 to 1.0"},
        BadCase{"UnknownEase",
                R"({"animations": [{"name": "a", "duration": 1, "scale": [{"time": 0, "value": [1, 1], "ease": "Bouncy"}]}]})",
                "animations/box.json: animations[0].scale[0].ease: expected an ease (Linear, InSine, OutSine, InOutSine, "
                "InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InBack, "
                "OutBack, InOutBack), got \"Bouncy\""},
        BadCase{"UnknownChannel", R"({"animations": [{"name": "a", "duration": 1, "colour": []}]})",
                "animations/box.json: animations[0].colour: unknown key (known here: name, duration, offset, rotation, "
                "scale, alpha, frames)"},
        BadCase{"UnknownSprite",
                R"({"animations": [{"name": "open", "duration": 1, "frames": [{"time": 0, "sprite": "ui/gift_box_closed"}, {"time": 0.5, "sprite": "ui/gift_box_gone"}]}]})",
                "animations/box.json: animations[0].frames[1].sprite: sprites/ui/gift_box_gone.png: missing file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentRoot, MissingAndUnreadableFilesNameTheFile) {
    std::string error;
    EXPECT_EQ(Resources::Get().Load<AnimationSet>("no_such_set", &error), nullptr);
    EXPECT_EQ(error, "animations/no_such_set.json: missing file");
    // Refused for leaving the animations folder, with a message of its own, not reported as a
    // missing file.
    EXPECT_EQ(Resources::Get().Load<AnimationSet>("../scenes/game", &error), nullptr);
    EXPECT_EQ(error, "animations/../scenes/game.json: animation paths stay inside the content folder");
}

// A time in seconds to sample at, with the rotation and alpha expected there.
struct SampleCase {
    float time;
    float rotation;
    float alpha;
};

class SampleTest : public testing::TestWithParam<SampleCase> {};

// Rotation: linear from 0 to 10 over the first second, then eased (InQuad) back to 0 by the end.
// Alpha holds 0.5 until its only key time and after.
TEST_P(SampleTest, KeysBlendLinearlyOrAlongTheirEase) {
    AnimationSet set;
    std::string error;
    // An assertion, not an expectation: the result of Find is used unchecked below, so the test
    // must stop here if parsing fails.
    ASSERT_TRUE(AnimationSet::FromJson(nlohmann::json::parse(R"({"animations": [{"name": "a", "duration": 2,
        "rotation": [{"time": 0, "value": 0}, {"time": 1, "value": 10, "ease": "InQuad"}, {"time": 2, "value": 0}],
        "alpha": [{"time": 1, "value": 0.5}]}]})"), "animations/a.json", set, error)) << error;
    // Starts from the default pose. Sample writes only the channels that have keys, which is why
    // the offset can be compared with zero afterwards.
    Pose pose;
    set.Find("a")->Sample(GetParam().time, pose);
    EXPECT_NEAR(pose.rotation, GetParam().rotation, 1e-4);
    EXPECT_NEAR(pose.alpha, GetParam().alpha, 1e-6);
    EXPECT_EQ(pose.offset, Vec2{}) << "an unkeyed channel is left as it was";
}

// An ease belongs to the stretch that starts at its key. At 0.25 s the first, linear stretch gives
// 2.5. At 1.5 s the second is half done, InQuad turns 0.5 into 0.25, and the value is 10 - 0.25 *
// 10 = 7.5, where a linear blend would give 5. The times 0, 1 and 2 land exactly on keys.
INSTANTIATE_TEST_SUITE_P(Times, SampleTest,
                         testing::Values(SampleCase{0, 0, 0.5f}, SampleCase{0.25f, 2.5f, 0.5f}, SampleCase{1, 10, 0.5f},
                                         SampleCase{1.5f, 7.5f, 0.5f}, SampleCase{2, 0, 0.5f}));

// What the game's code asks of its animation files, by name.
struct GameSet {
    // Relative to the animations folder and without the extension: "tartar" is
    // animations/tartar.json.
    const char* path;
    // Names that must be present; further animations in the file do not matter here.
    std::vector<const char*> animations;
};

TEST_F(ContentRoot, GameFilesLoadWithTheNamesTheGameAsksFor) {
    const GameSet sets[] = {
        {"tartar", {"idle", "active"}},
        {"progress_burst", {"animation"}},
        {"progress_sparkle", {"animation"}},
        {"instrument_glow", {"glow"}},
        {"guide_hand", {"animation"}},
        {"gift_box", {"drop", "open", "open_star_idle"}},
    };
    for (const GameSet& s : sets) {
        std::string error;
        const AnimationSet* set = Resources::Get().Load<AnimationSet>(s.path, &error);
        // A file that does not load ends the test, so the sets after it go unchecked in that run.
        // A missing name only fails its own expectation, so the other names are still reported.
        ASSERT_NE(set, nullptr) << error;
        for (const char* name : s.animations) EXPECT_NE(set->Find(name), nullptr) << s.path << ": " << name;
    }
}

// Looks for the check registered for the animations folder and tries it on a good and a missing
// file. Unlike Load, the check takes the path with its folder.
TEST_F(ContentRoot, ContentCheckCoversAnimationFiles) {
    bool found = false;
    for (const AssetCheck& check : AssetChecks::All()) {
        if (check.folder != "animations") continue;
        found = true;
        std::string error;
        EXPECT_TRUE(check.load("animations/gift_box", error)) << error;
        EXPECT_FALSE(check.load("animations/no_such_set", error));
        EXPECT_EQ(error, "animations/no_such_set.json: missing file");
    }
    // Without this the test would pass with no check registered for the folder, because the loop
    // body would never get past its first line.
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace engine
