// Input recording and replay, on the real program: the bot's treatment recorded in a window replays
// with nobody playing to the same player data and analytics; a file written by hand, as a parent's
// bug report becomes one, drives the game headless; a damaged file stops the run at once, naming
// the line at fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "XDisplay.h"
#include "engine/data/Resources.h"
#include "engine/platform/InputEvent.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class RecordReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("record_replay_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game to its end with `args` and the data folder `data`; its exit status.
    int Game(std::vector<std::string> args, const std::string& data, const std::map<std::string, std::string>& env = {}) {
        args.insert(args.begin(), DENTIST_BINARY);
        args.insert(args.end(), {"--data-dir", (dir / data).string()});
        return RunProgram(args, dir / (data + ".log"), env);
    }
    nlohmann::json Settings(const std::string& data) const {
        std::string text;
        return ReadTextFile(dir / data / "settings.json", text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    }
    std::vector<std::string> EventNames(const std::string& data) const {
        std::vector<std::string> names;
        std::ifstream in(dir / data / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line).at("name"));
        return names;
    }
    std::string Log(const std::string& data) const {
        std::string text;
        ReadTextFile(dir / (data + ".log"), text);
        return text;
    }
    void Write(const fs::path& file, const std::string& text) const { std::ofstream(dir / file) << text; }

    fs::path dir;
};

TEST_F(RecordReplayTest, ABotsTreatmentRecordedInAWindowReplaysToTheSamePlayerDataAndAnalytics) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb missing";
    XDisplay screen(dir);
    ASSERT_TRUE(screen.ready()) << "Xvfb did not start";
    std::string input = (dir / "input.jsonl").string();
    // Frames, not seconds: the bot and the game count frames, so the run is the same however fast
    // the machine draws.
    const std::vector<std::string> run{"--patient", "0", "--seed", "4", "--frames", "600"};
    std::vector<std::string> record = run, replay = run;
    record.insert(record.end(), {"--autoplay", "--record", input});
    replay.insert(replay.end(), {"--headless", "--replay", input});
    ASSERT_EQ(Game(record, "recorded", screen.Environment()), 0) << Log("recorded");
    ASSERT_EQ(Game(replay, "replayed"), 0) << Log("replayed");

    // Ten seconds in: the consent answered, the brush taken and at work on the teeth.
    std::vector<std::string> names = EventNames("recorded");
    EXPECT_NE(std::find(names.begin(), names.end(), "Start_Model_BLUE_TOOTH_BRUSH"), names.end());
    std::ifstream lines(input);
    EXPECT_GT(std::count(std::istreambuf_iterator<char>(lines), {}, '\n'), 100) << "the bot's taps and drags";
    EXPECT_EQ(EventNames("replayed"), names);
    EXPECT_EQ(Settings("replayed"), Settings("recorded"));
    EXPECT_FALSE(Settings("recorded").is_discarded());
}

TEST_F(RecordReplayTest, AHandWrittenReplayTapsACardAndLeavesWithBack) {
    fs::create_directories(dir / "played");
    Write("played/consent_config.json", R"({"needs_consent": false})");
    // The first card, Back once the treatment runs, then yes on the warning: reference pixels of the
    // 1080 x 1920 screen, top-left origin.
    Write("report.jsonl", R"({"frame": 240, "type": "move", "x": 378, "y": 1000}
{"frame": 240, "type": "down", "x": 378, "y": 1000, "finger": 0}
{"frame": 241, "type": "up", "x": 378, "y": 1000}

{"frame": 600, "type": "back"}
{"frame": 660, "type": "down", "x": 350, "y": 1228}
{"frame": 661, "type": "up", "x": 350, "y": 1228}
)");
    ASSERT_EQ(Game({"--headless", "--seed", "2", "--replay", (dir / "report.jsonl").string()}, "played"), 0) << Log("played");
    nlohmann::json saved = Settings("played");
    EXPECT_EQ(saved.value("StartTimeCount", -1), 1) << saved.dump();
    EXPECT_EQ(saved.value("FinishTimeCount", -1), 0) << "left before the end";
    EXPECT_EQ(saved.value("current_coin", 0), 0);
    std::vector<std::string> names = EventNames("played");
    EXPECT_NE(std::find(names.begin(), names.end(), "Start_Level_0"), names.end());
    EXPECT_NE(Log("played").find("Treatment of patient 0 left"), std::string::npos) << Log("played");
}

// A line's frame is held to what --frames takes: past it a replay would wait for ever, or its
// end (a second after the last line) would not fit a number.
TEST(InputEventTest, AFrameIsTakenUpToTheLastFrameOfARunAndRefusedBeyond) {
    const std::pair<const char*, bool> cases[] = {
        {"0", true},
        {"1000000000", true},
        {"1000000001", false},
        {"9223372036854775807", false},
        {"18446744073709551615", false},
        {"-1", false},
        {"1.5", false},
    };
    for (auto [frame, taken] : cases) {
        SCOPED_TRACE(frame);
        std::string error;
        std::optional<InputEvent> event = InputEvent::FromLine(std::string("{\"frame\": ") + frame + ", \"type\": \"back\"}", error);
        EXPECT_EQ(event.has_value(), taken) << error;
        if (event) {
            EXPECT_EQ(std::to_string(event->frame), frame);
        }
    }
}

TEST_F(RecordReplayTest, ADamagedReplayStopsTheRunNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{\"frame\": 1, \"type\": \"back\"}\n{\"frame\": 2, \"type\": \"tap\"}\n", "report.jsonl:2: unknown type \"tap\""},
        {"{\"frame\": 1, \"type\": \"down\"}\n", "report.jsonl:1: a \"down\" needs the numbers \"x\" and \"y\""},
        {"{\"frame\": -3, \"type\": \"back\"}\n", "report.jsonl:1: \"frame\" is not a frame number"},
        {"{\"frame\": 9, \"type\": \"back\"}\n{\"frame\": 4, \"type\": \"back\"}\n", "report.jsonl:2: frame 4 comes after frame 9"},
        {"{\"frame\": 1, \"type\": \"back\"}\n{\"frame\": 9223372036854775807, \"type\": \"back\"}\n",
         "report.jsonl:2: \"frame\" is not a frame number (0 to 1000000000)"},
        {"{\"frame\": 1, \"type\": \"up\", \"x\": 1, \"y\": 2, \"finger\": \"one\"}\n", "report.jsonl:1: \"finger\""},
        {"back at 3 s\n", "report.jsonl:1: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write("report.jsonl", c.text);
        EXPECT_NE(Game({"--headless", "--replay", (dir / "report.jsonl").string()}, "damaged"), 0);
        EXPECT_NE(Log("damaged").find(c.message), std::string::npos) << Log("damaged");
        EXPECT_FALSE(fs::exists(dir / "damaged" / "analytics.jsonl")) << "the game did not start";
    }
}

}  // namespace
}  // namespace engine::test
