// `dentist --sound-report`: every definition, one line each, as the game plays it.
#include <gtest/gtest.h>

#include <sstream>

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
    EXPECT_NE(LineOf(report, "sounds/music_home").find("music  gain 0.55"), std::string::npos) << report;
    EXPECT_NE(LineOf(report, "sounds/win").find("true peak"), std::string::npos);
    EXPECT_NE(LineOf(report, "sounds/win").find("loudest 400 ms"), std::string::npos);
    EXPECT_NE(LineOf(report, "sounds/win").find("onset jump"), std::string::npos);
}
