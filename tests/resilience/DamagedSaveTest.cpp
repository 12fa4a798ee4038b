#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "WriteBytes.h"
#include "engine/data/Resources.h"
#include "engine/platform/Application.h"
#include "game/frame/LaunchOptions.h"
#include "tests/services/LogCapture.h"
#include "tests/window/ChildProcess.h"

namespace fs = std::filesystem;

namespace {
// One damaged data folder: how it is made, what the run must say, and what of the file must
// still be there afterwards.
struct Case {
    const char* name;
    std::function<void(const fs::path& dir)> make;
    const char* says;                 // a log line holds this
    int exitCode = 0;
    nlohmann::json kept = nlohmann::json::object();  // members the save holds after the run
    bool special = false;             // the thing in the file's place is still there afterwards
};

// A save a child would have after some play, and pieces of it.
const std::string kGood = R"({"current_coin": 450, "Play_Time": 4, "FinishTimeCount": 3, "brush_data": "001000", "currentCharIndex": 2})";

std::string Garbage(size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    return s;
}

std::vector<Case> Corpus() {
    auto save = [](std::string text) { return [text](const fs::path& dir) { Write(dir / "settings.json", text); }; };
    std::vector<Case> cases = {
        {"cut off in the middle of a text", save(kGood.substr(0, kGood.find("0010") + 2)), "damaged at byte", 0,
         {{"current_coin", 450}, {"Play_Time", 4}, {"FinishTimeCount", 3}}},
        {"cut off inside a number", save(R"({"Play_Time": 4, "current_coin": 45)"), "damaged at byte", 0, {{"Play_Time", 4}}},
        {"garbage after good members", save(kGood.substr(0, kGood.find("\"brush")) + Garbage(64, 7)), "damaged at byte", 0,
         {{"current_coin", 450}, {"FinishTimeCount", 3}}},
        {"all garbage", save(Garbage(4096, 3)), "set aside as"},
        {"empty", save(""), "set aside as"},
        {"a list at the top", save("[450, 4]"), "not a JSON object"},
        {"nested a hundred thousand deep", save(std::string(100000, '[') + std::string(100000, ']')), "not a JSON object"},
        {"invalid UTF-8 in a text", save("{\"current_coin\": 450, \"brush_data\": \"\xc3\x28\xff\"}"), "damaged at byte", 0,
         {{"current_coin", 450}}},
        {"coins as text", save(R"({"current_coin": "450", "Play_Time": 4})"), "\"current_coin\" holds \"450\"", 0,
         {{"Play_Time", 4}}},
        {"coins as a whole-number float", save(R"({"current_coin": 450.0, "Play_Time": 4})"), "Scene 1", 0,
         {{"current_coin", 450}, {"Play_Time", 4}}},
        {"coins as a fraction", save(R"({"current_coin": 450.5, "Play_Time": 4})"), "\"current_coin\" holds 450.5", 0,
         {{"Play_Time", 4}}},
        {"negative coins", save(R"({"current_coin": -450, "Play_Time": 4})"), "\"current_coin\" holds -450", 0,
         {{"Play_Time", 4}}},
        {"coins beyond any integer", save(R"({"current_coin": 1e300, "Play_Time": 4})"), "\"current_coin\" holds 1e+300", 0,
         {{"Play_Time", 4}}},
        {"a counter beyond the integer range", save(R"({"FinishTimeCount": 99999999999999, "current_coin": 450})"),
         "\"FinishTimeCount\" holds 99999999999999", 0, {{"current_coin", 450}}},
        {"a boolean option as true", save(R"({"is_Sound": true, "current_coin": 450})"), "\"is_Sound\" holds true", 0,
         {{"current_coin", 450}}},
        {"a patient index out of range", save(R"({"currentCharIndex": -3, "current_coin": 450})"),
         "\"currentCharIndex\" holds -3", 0, {{"current_coin", 450}}},
        {"a FIFO in place of the save",
         [](const fs::path& dir) { ::mkfifo((dir / "settings.json").c_str(), 0644); }, "is a FIFO", engine::Application::kExitNotSaved,
         {}, true},
        {"a folder in place of the save", [](const fs::path& dir) { fs::create_directories(dir / "settings.json"); }, "is a folder",
         engine::Application::kExitNotSaved, {}, true},
        {"a FIFO in place of the remote configuration",
         [](const fs::path& dir) {
             Write(dir / "settings.json", kGood);
             ::mkfifo((dir / "remote_config.json").c_str(), 0644);
         },
         "remote_config.json: cannot be read (not a regular file (a FIFO))", 0, {{"current_coin", 450}}},
        {"a FIFO in place of the analytics events",
         [](const fs::path& dir) {
             Write(dir / "settings.json", kGood);
             ::mkfifo((dir / "analytics.jsonl").c_str(), 0644);
         },
         "analytics.jsonl is a FIFO", 0, {{"current_coin", 450}}},
        {"a FIFO in place of the attribution events",
         [](const fs::path& dir) {
             Write(dir / "settings.json", kGood);
             ::mkfifo((dir / "attribution.jsonl").c_str(), 0644);
         },
         "attribution.jsonl is a FIFO", 0, {{"current_coin", 450}}},
    };
    if (::geteuid() != 0)
        cases.push_back({"an intact save nobody may read",
                         [](const fs::path& dir) {
                             Write(dir / "settings.json", kGood);
                             fs::permissions(dir / "settings.json", fs::perms::none);
                         },
                         "cannot be read (Permission denied)", engine::Application::kExitNotSaved, {}, true});
    return cases;
}

fs::path InputFile() { return fs::temp_directory_path() / ("damaged_saves_input_" + std::to_string(::getpid()) + ".jsonl"); }

int RunGame(const fs::path& dataDir, long frames) {
    engine::AppOptions options;
    options.headless = true;
    options.seed = 5;
    options.seedGiven = true;
    options.frames = frames;
    options.dataDir = dataDir;
    options.contentDir = DENTIST_CONTENT_DIR;
    // A recorded run has the services answer on the frame loop, so the remote configuration's
    // answer comes within the frames on a busy machine too, not when its worker thread gets a turn.
    options.recordFile = InputFile();
    return engine::Application::Run(options);
}

nlohmann::json ReadSave(const fs::path& file) {
    std::string text;
    engine::ReadTextFile(file, text);
    return nlohmann::json::parse(text, nullptr, false);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of `text` that hold `part` but not `unless`.
size_t CountLines(const std::string& text, const std::string& part, const std::string& unless = "\x01") {
    size_t n = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        n += line.find(part) != std::string::npos && line.find(unless) == std::string::npos;
    return n;
}

// File permissions bind everyone but root, and the tests may run as root: the program then runs
// as user and group 65534 ("nobody").
constexpr uid_t kUnprivileged = 65534;
std::vector<std::string> Unprivileged(std::vector<std::string> argv) {
    if (::geteuid() != 0) return argv;
    argv.insert(argv.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    return argv;
}

struct DamagedSaveTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("damaged_saves_" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(root); }
    void TearDown() override {
        fs::remove_all(root);
        fs::remove(InputFile());
    }
};
}  // namespace

// The corpus: saves as a crash, a disk, another tool or a curious child leave them. Every one
// starts the game without a crash, says what it found in one clear line, and keeps whatever of the
// file could still be read.
TEST_F(DamagedSaveTest, EveryDamagedSaveStartsTheGameSaysWhatItFoundAndKeepsWhatWasReadable) {
    std::vector<Case> cases = Corpus();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        fs::path dir = root / std::to_string(i);
        fs::create_directories(dir);
        c.make(dir);
        LogCapture log;
        EXPECT_EQ(RunGame(dir, 180), c.exitCode) << log.Dump();
        EXPECT_TRUE(log.Contains(c.says)) << log.Dump();
        fs::path file = dir / "settings.json";
        if (c.special) {
            EXPECT_TRUE(log.Contains("Progress was not saved")) << log.Dump();
            EXPECT_FALSE(fs::is_regular_file(file) && c.exitCode == 0);
            if (::geteuid() != 0 && fs::is_regular_file(file)) fs::permissions(file, fs::perms::owner_all);
            continue;
        }
        nlohmann::json now = ReadSave(file);
        ASSERT_TRUE(now.is_object()) << "the run left no readable save";
        for (auto& [key, value] : c.kept.items()) EXPECT_EQ(now[key], value) << key;
    }
    std::cout << cases.size() << " damaged data folders started\n";
}

// Coins, counters and the chosen brush at their largest: a whole treatment (its brush drawn from
// the stored index) and its reward later they are still at their largest, not negative.
TEST_F(DamagedSaveTest, CoinsAndCountersAtTheirLargestStayThereThroughATreatment) {
    fs::create_directories(root);
    Write(root / "settings.json", "{\"current_coin\": " + std::to_string(INT_MAX) + ", \"Play_Time\": " + std::to_string(INT_MAX) +
                                      ", \"FinishTimeCount\": " + std::to_string(INT_MAX) + ", \"StartTimeCount\": " +
                                      std::to_string(INT_MAX) + ", \"currentBrushIndex\": " + std::to_string(INT_MAX) +
                                      ", \"is_First_Open\": 0}");
    LaunchOptions::Get().autoplay = true;
    LaunchOptions::Get().patient = 0;
    int code = RunGame(root, 60 * 60 * 10);
    LaunchOptions::Get() = {};
    ASSERT_EQ(code, 0);
    nlohmann::json now = ReadSave(root / "settings.json");
    EXPECT_EQ(now["last_character_done"], 0) << "the treatment did not finish";
    for (const char* key : {"current_coin", "Play_Time", "FinishTimeCount", "StartTimeCount", "currentBrushIndex"})
        EXPECT_EQ(now[key], INT_MAX) << key;
}

// A data folder that cannot be written: one line says so (not one a frame), the run goes on, and
// the exit status and the last line say that progress was not saved.
TEST_F(DamagedSaveTest, AnUnwritableDataFolderIsLoggedOnceAndTheExitSaysProgressWasNotSaved) {
    fs::create_directories(root);
    Write(root / "blocker", "a file where the data folder should be");
    LogCapture log;
    EXPECT_EQ(RunGame(root / "blocker" / "dentist", 300), engine::Application::kExitNotSaved);
    EXPECT_EQ(log.Count("Could not write settings"), 1u) << log.Dump();
    std::vector<std::string> lines = log.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Progress was not saved"), std::string::npos) << log.Dump();
}

// Permissions the player's account does not have, the real program run as that player: an intact
// save it may not read is left exactly as it is (not set aside as damaged), a folder it may not
// write keeps the save it holds; each run says once that progress is not saved and exits with 3.
TEST_F(DamagedSaveTest, WithoutThePermissionsTheSaveIsLeftAloneAndTheExitSaysProgressWasNotSaved) {
    if (::geteuid() == 0 && engine::test::RunProgram(Unprivileged({"true"}), root.string() + ".log") != 0)
        GTEST_SKIP() << "running as root and setpriv cannot start a program as user 65534, so permissions cannot be tried";
    fs::remove(root.string() + ".log");
    struct PermissionCase {
        const char* name;
        bool folderWritable;
        std::string save;
        fs::perms saveMode;
        const char* says;
    };
    const PermissionCase cases[] = {
        {"an intact save the player may not read", true, kGood, fs::perms::none, "cannot be read (Permission denied)"},
        {"a good save in a folder the player may not write", false, kGood, fs::perms::owner_read | fs::perms::others_read,
         "Could not write settings"},
        {"a damaged save in a folder the player may not write", false, Garbage(300, 5),
         fs::perms::owner_read | fs::perms::others_read, "cannot be set aside"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const PermissionCase& c = cases[i];
        SCOPED_TRACE(c.name);
        fs::path dir = root / std::to_string(i);
        fs::create_directories(dir);
        Write(dir / "settings.json", c.save);
        fs::permissions(dir / "settings.json", c.saveMode);
        if (::geteuid() == 0 && c.folderWritable) {
            ASSERT_EQ(::chown(dir.c_str(), kUnprivileged, kUnprivileged), 0);
            ASSERT_EQ(::chown((dir / "settings.json").c_str(), kUnprivileged, kUnprivileged), 0);
        }
        if (!c.folderWritable) fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
        fs::path log = root / (std::to_string(i) + ".log");
        // Past the first retry of the write, three seconds in.
        int code = engine::test::RunProgram(
            Unprivileged({DENTIST_BINARY, "--headless", "--frames", "300", "--seed", "3", "--data-dir", dir.string()}), log);
        fs::permissions(dir, fs::perms::owner_all);
        fs::permissions(dir / "settings.json", fs::perms::owner_all);
        std::string said = ReadBytes(log);
        EXPECT_EQ(code, engine::Application::kExitNotSaved) << said;
        // Said once as it happens, and again by the last line.
        EXPECT_EQ(CountLines(said, c.says, "Progress was not saved"), 1u) << said;
        EXPECT_EQ(CountLines(said, "Progress was not saved"), 1u) << said;
        std::string last = said.substr(0, said.find_last_not_of('\n') + 1);
        EXPECT_NE(last.substr(last.rfind('\n') + 1).find("Progress was not saved"), std::string::npos) << said;
        EXPECT_EQ(ReadBytes(dir / "settings.json"), c.save) << "the save was changed";
        for (auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().rfind("settings.json.", 0), std::string::npos) << e.path() << " was made";
    }
}
