// `dentist --sound-report`: every definition, one line each, as the game plays it; and the checker's
// refusal of a definition that breaks a rule on its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/data/Resources.h"
#include "tools/ContentChecker.h"

namespace {
std::string Report() {
    std::ostringstream out;
    tools::CheckContent(DENTIST_CONTENT_DIR, out, false, true);
    return out.str();
}

std::string LineOf(const std::string& report, const std::string& clip) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(clip + " ", 0) == 0) return line;
    return {};
}
}  // namespace

TEST(SoundReport, ListsEveryDefinitionAtTheGainOfTheSourceThatPlaysIt) {
    const std::string report = Report();
    for (const std::string& clip : tools::ContentFilesBelow(DENTIST_CONTENT_DIR, "sounds", ".json"))
        EXPECT_NE(LineOf(report, clip), "") << clip << " is missing from\n" << report;
    // The scene's sources: the instrument's loop, the effects, the music.
    EXPECT_NE(LineOf(report, "sounds/brush").find("loop   gain 0.80"), std::string::npos) << report;
    EXPECT_NE(LineOf(report, "sounds/win").find("effect gain 1.00"), std::string::npos) << report;
    EXPECT_NE(LineOf(report, "sounds/music_home").find("music  gain 1.00"), std::string::npos) << report;
    EXPECT_NE(LineOf(report, "sounds/win").find("true peak"), std::string::npos);
    EXPECT_NE(LineOf(report, "sounds/win").find("loudest 400 ms"), std::string::npos);
    EXPECT_NE(LineOf(report, "sounds/win").find("onset jump"), std::string::npos);
}

// The checker refuses a definition that breaks a rule one clip can break, naming the file.
TEST(SoundReport, TheCheckerRefusesAClipThatBreaksARuleNamingItsFile) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::temp_directory_path() / ("sound_rules_" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(DENTIST_CONTENT_DIR, copy, fs::copy_options::recursive);
    const struct {
        const char* file;
        const char* definition;
        const char* refusal;
    } cases[] = {
        {"sounds/chair_up.json",  // a square wave switched on at once after a silence
         R"({"volume": 0.12, "layers": [{"wave": "square", "freq": 440, "start": 0.1, "length": 0.3, "envelope": {"attack": 0}}]})",
         "layers: a jump of 0.12"},
        {"sounds/win.json",  // nearly full scale
         R"({"volume": 0.95, "layers": [{"wave": "sine", "freq": 1000, "length": 0.1}]})", "volume: true peak -0."},
        {"sounds/gear_up.json",  // a whisper among the effects
         R"({"volume": 0.01, "layers": [{"wave": "sine", "freq": 800, "length": 0.2}]})", "volume: its loudest 400 ms reads -46"},
    };
    for (const auto& c : cases) {
        std::ofstream out(copy / c.file);
        out << c.definition;
    }
    std::ostringstream out;
    EXPECT_EQ(tools::CheckContent(copy, out), 1);
    for (const auto& c : cases) EXPECT_NE(out.str().find(c.file + std::string(": ") + c.refusal), std::string::npos) << out.str();
    fs::remove_all(copy);
    engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
}
