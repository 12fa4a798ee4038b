#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/Resources.h"
#include "tests/window/ChildProcess.h"

namespace fs = std::filesystem;

namespace {
struct CommandLineTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("command_line_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        ::mkfifo((dir / "fifo").c_str(), 0644);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The real program with `args`, ended by `timeout` if it hangs; its exit status and output.
    int Run(const std::vector<std::string>& args, std::string& output) {
        std::vector<std::string> argv = {"timeout", "30", DENTIST_BINARY, "--headless"};
        argv.insert(argv.end(), args.begin(), args.end());
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) argv.insert(argv.end(), {"--data-dir", (dir / "data").string()});
        int code = engine::test::RunProgram(argv, dir / "run.log");
        engine::ReadTextFile(dir / "run.log", output);
        return code;
    }
};
}  // namespace

// Every option is checked before the game starts: a value out of range, of the wrong kind, or a
// path that a FIFO, a device or a folder stands in is refused with one short line naming the
// option, instead of running for ever or being taken silently. The ends of each range are taken.
TEST_F(CommandLineTest, AnOptionOutOfRangeOrAFileThatIsNoFileIsRefusedWithOneShortLine) {
    const std::string fifo = (dir / "fifo").string();
    struct Case {
        std::vector<std::string> args;
        std::string says;  // empty: the run starts and ends normally
    };
    const Case cases[] = {
        {{"--frames", "-1"}, "--frames: expected a whole number from 0 to 1000000000, got \"-1\""},
        {{"--frames", std::string(300, '9')}, "--frames: expected a whole number from 0 to 1000000000, got \"999999999999999999999...\""},
        {{"--frames", "1e3"}, "--frames: expected a whole number"},
        {{"--frames", "0"}, ""},
        // The patients are counted once the content has loaded: the last one is taken, one more refused.
        {{"--frames", "600", "--patient", "6"}, "--patient: expected a whole number from 0 to 5, got \"6\""},
        {{"--frames", "600", "--patient", "5"}, ""},
        {{"--frames", "1", "--patient", "1000"}, "--patient: expected a whole number from 0 to 999, got \"1000\""},
        {{"--frames", "1", "--treatments", "0"}, "--treatments: expected a whole number from 1 to 10000"},
        {{"--frames", "1", "--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615"},
        {{"--frames", "1", "--seed", "18446744073709551615"}, ""},
        {{"--frames", "1", "--size", "63x960"}, "--size: expected WIDTHxHEIGHT, each a whole number from 64 to 8192, got \"63x960\""},
        {{"--frames", "1", "--size", "540x8193"}, "--size: expected WIDTHxHEIGHT"},
        {{"--frames", "1", "--size", "540x"}, "--size: expected WIDTHxHEIGHT"},
        {{"--frames", "1", "--size", "540*960"}, "--size: expected WIDTHxHEIGHT"},
        {{"--frames", "1", "--size", "64x8192"}, ""},
        {{"--frames", "1", "--data-dir", fifo}, "is not a folder"},
        {{"--replay", fifo}, "--replay: " + fifo + " is a FIFO, not a file"},
        {{"--replay", "/dev/zero"}, "--replay: /dev/zero is a device, not a file"},
        {{"--frames", "1", "--record", fifo}, "--record: " + fifo + " is a FIFO, not a file"},
        {{"--frames", "1", "--screenshot", fifo}, "--screenshot: " + fifo + " is a FIFO, not a file"},
        {{"--frames", "1", "--screenshot", dir.string()}, "is a folder, not a file"},
        {{"--frames", "1", "--record", ""}, "--record: an empty path names no file"},
        {{"--frames", "1", "--screenshot", ""}, "--screenshot: an empty path names no file"},
        {{"--frames", "1", "--data-dir", ""}, "--data-dir: an empty path names no folder"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a.substr(0, 30) + " ";
        SCOPED_TRACE(shown);
        std::string output;
        int code = Run(c.args, output);
        if (c.says.empty()) {
            EXPECT_EQ(code, 0) << output;
            continue;
        }
        EXPECT_NE(code, 0) << output;
        EXPECT_NE(code, 124) << "it ran until stopped";
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
        EXPECT_LT(output.substr(0, output.find('\n')).size(), 160u) << "a long line: " << output;
    }
}
