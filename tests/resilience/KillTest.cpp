#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/data/Resources.h"
#include "game/screens/ShopPopup.h"
#include "tests/window/ChildProcess.h"

namespace fs = std::filesystem;

namespace {
// What only ever grows while a child plays: the counters, and the coins with what the shop took.
struct Progress {
    long long starts = 0, plays = 0, finishes = 0, wealth = 0;

    static Progress Of(const nlohmann::json& save) {
        Progress p;
        p.starts = save.value("StartTimeCount", 0);
        p.plays = save.value("Play_Time", 0);
        p.finishes = save.value("FinishTimeCount", 0);
        std::string brushes = save.value("brush_data", std::string("000000"));
        p.wealth = save.value("current_coin", 0) +
                   static_cast<long long>(ShopPopup::kUnlockPrice) * std::count(brushes.begin(), brushes.end(), '1');
        return p;
    }
    bool NoLessThan(const Progress& o) const {
        return starts >= o.starts && plays >= o.plays && finishes >= o.finishes && wealth >= o.wealth;
    }
};

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

int AsideCopies(const fs::path& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings.json.", 0) == 0 && e.path().extension() != ".tmp") ++n;
    return n;
}
}  // namespace

// The real program autoplays headless and is killed with SIGKILL at a random moment, again and
// again on the same data folder: after every kill the save parses as a whole, nothing was set
// aside, what only grows has not shrunk, and the next start goes on from there.
TEST(KillTest, SigkillAtRandomMomentsNeverTearsTheSaveNorLosesProgress) {
    const int kills = FromEnvironment("DENTIST_KILLS", 30);
    std::mt19937 random(static_cast<unsigned>(FromEnvironment("DENTIST_KILL_SEED", 11)));
    std::uniform_int_distribution<int> after(50, 2000);  // ms: during start-up, treatments, rewards
    fs::path dir = fs::temp_directory_path() / ("kill_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path save = dir / "settings.json", log = dir / "run.log";

    Progress last;
    int advanced = 0;
    for (int kill = 0; kill < kills; ++kill) {
        engine::test::ChildProcess child({DENTIST_BINARY, "--headless", "--autoplay", "--treatments", "10000", "--seed",
                                          std::to_string(kill), "--data-dir", dir.string()},
                                         log);
        ASSERT_TRUE(child.started());
        std::this_thread::sleep_for(std::chrono::milliseconds(after(random)));
        child.Kill();
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        ASSERT_EQ(AsideCopies(dir), 0) << "a start found a damaged save";
        if (!fs::exists(save)) continue;  // killed before the first write
        std::string text;
        ASSERT_TRUE(engine::ReadTextFile(save, text));
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(j.is_object()) << text;
        Progress now = Progress::Of(j);
        EXPECT_TRUE(now.NoLessThan(last)) << text;
        if (now.finishes > last.finishes) ++advanced;
        last = now;
    }
    // The next start after the last kill reads the save as it is and ends normally.
    int code = engine::test::RunProgram({DENTIST_BINARY, "--headless", "--frames", "120", "--data-dir", dir.string()}, log);
    std::string output;
    engine::ReadTextFile(log, output);
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(output.find("Settings file"), std::string::npos) << output;
    EXPECT_EQ(AsideCopies(dir), 0);
    std::cout << kills << " kills; treatments finished between kills in " << advanced << " of them; "
              << last.finishes << " treatments and " << last.wealth << " coins in the save at the end\n";
    fs::remove_all(dir);
}

// SIGTERM (a system shutting down) and SIGINT (Ctrl+C) end every headless mode cleanly: exit 0,
// a last line saying so, and a whole save that the next start reads as it is.
TEST(KillTest, SigtermAndSigintEndEveryHeadlessModeCleanlyWithTheSaveWritten) {
    fs::path dir = fs::temp_directory_path() / ("signal_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path replay = dir / "long.jsonl";
    std::ofstream(replay) << "{\"frame\": 10, \"type\": \"down\", \"x\": 540, \"y\": 1000}\n"
                             "{\"frame\": 1000000, \"type\": \"up\", \"x\": 540, \"y\": 1000}\n";
    const std::vector<std::string> modes[] = {
        {"--autoplay", "--treatments", "10000"},
        {"--patient", "2"},
        {"--replay", replay.string()},
    };
    int runs = 0;
    for (const auto& mode : modes)
        for (int signal : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(mode.front() + " ended by signal " + std::to_string(signal));
            fs::path data = dir / std::to_string(runs++), log = dir / "run.log";
            std::vector<std::string> argv = {DENTIST_BINARY, "--headless", "--seed", "4", "--data-dir", data.string()};
            argv.insert(argv.end(), mode.begin(), mode.end());
            engine::test::ChildProcess child(argv, log);
            ASSERT_TRUE(child.started());
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            EXPECT_EQ(child.Stop(signal), 0);
            std::string output, text;
            engine::ReadTextFile(log, output);
            EXPECT_NE(output.find("Ending on signal " + std::to_string(signal)), std::string::npos) << output;
            ASSERT_TRUE(engine::ReadTextFile(data / "settings.json", text)) << output;
            EXPECT_TRUE(nlohmann::json::parse(text, nullptr, false).is_object()) << text;
            EXPECT_EQ(AsideCopies(data), 0);
        }
    fs::remove_all(dir);
}
