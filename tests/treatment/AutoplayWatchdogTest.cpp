/*
 * Runs the game binary as a child process on an altered copy of the content, then judges it by
 * exit code and captured output. The two dirty-teeth prefabs lose their circle colliders in the
 * copy only, so the shipped content stays as it is.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"

namespace fs = std::filesystem;

// Teeth the brush can never touch: the bot rubs in vain, and the run must end with a clear failure
// instead of spinning forever.
TEST(AutoplayWatchdogTest, NoProgressForAMinuteFailsTheRunWithAMessage) {
    fs::path copy = fs::temp_directory_path() / ("untouchable_teeth_" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(DENTIST_CONTENT_DIR, copy, fs::copy_options::recursive);
    for (const char* prefab : {"prefabs/Teeth/DirtyUpper.json", "prefabs/Teeth/DirtyLower.json"}) {
        std::ifstream in(copy / prefab);
        nlohmann::json j = nlohmann::json::parse(in);
        auto& comps = j["components"];
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](const nlohmann::json& c) { return c["type"] == "CircleCollider2D"; }),
                    comps.end());
        // The temporary stream closes at the end of this statement, so the prefab is fully written
        // before the game starts.
        std::ofstream(copy / prefab) << j.dump(2);
    }
    fs::path out = copy / "run.log";
    std::string cmd = std::string(DENTIST_BINARY) + " --headless --patient 0 --autoplay --seed 3 --content-dir " + copy.string() +
                      " --data-dir " + (copy / "data").string() + " > " + out.string() + " 2>&1";
    int status = std::system(cmd.c_str());
    std::string log;
    engine::ReadTextFile(out, log);
    // WEXITSTATUS means something only after a normal exit, so this has to hold first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << log;
    EXPECT_NE(log.find("Autoplay made no progress for 60 seconds of game time"), std::string::npos) << log;
    fs::remove_all(copy);
}
