// The event logs beside the player's data stop at their size cap: the log moves to one older file
// and starts afresh, so a long life of play never fills a small disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/data/Resources.h"
#include "sdk/EventLog.h"

namespace fs = std::filesystem;

namespace {
struct EventLogTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("event_log_" + std::to_string(::getpid()));
    fs::path file = dir / "analytics.jsonl";
    fs::path older = dir / "analytics.jsonl.1";
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string Text(const fs::path& f) {
        std::string text;
        engine::ReadTextFile(f, text);
        return text;
    }
};

// A line of `n` bytes, a line break making it n + 1 on the disk.
std::string Line(char c, size_t n) { return std::string(n, c); }
}  // namespace

TEST_F(EventLogTest, ALogFullAtOneMebibyteMovesToItsOlderFileAndOnlyOneOlderIsKept) {
    {
        sdk::EventLog log(file, "Analytics events");
        ASSERT_TRUE(log.isOpen());
        // 1024 lines of 1024 bytes with their breaks: exactly 1 MiB, still one file.
        for (int i = 0; i < 1024; ++i) log.Append(Line('a', 1023));
        EXPECT_EQ(fs::file_size(file), 1048576u);
        EXPECT_FALSE(fs::exists(older));
        // One byte more would pass it: the log moves aside and the line starts a new one.
        log.Append("b");
        EXPECT_EQ(fs::file_size(older), 1048576u);
        EXPECT_EQ(Text(file), "b\n");
    }
    // A later run goes on from the size on the disk, and a second move replaces the older file.
    sdk::EventLog log(file, "Analytics events");
    for (int i = 0; i < 1023; ++i) log.Append(Line('c', 1023));
    log.Append(Line('c', 1021));  // up to exactly the cap, with the 2 bytes of "b\n"
    EXPECT_EQ(fs::file_size(file), 1048576u);
    EXPECT_EQ(Text(older).substr(0, 1), "a");
    log.Append("d");
    EXPECT_EQ(Text(older).substr(0, 2), "b\n");
    EXPECT_EQ(Text(file), "d\n");
    size_t files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);
}

// A log an older version let grow past the cap moves aside at the first new line.
TEST_F(EventLogTest, ALogAlreadyPastTheCapMovesAsideAtTheFirstLine) {
    fs::create_directories(dir);
    std::ofstream(file) << Line('x', 3 * 1024 * 1024) << '\n';
    sdk::EventLog log(file, "Attribution events");
    log.Append("y");
    EXPECT_EQ(fs::file_size(older), 3u * 1024 * 1024 + 1);
    EXPECT_EQ(Text(file), "y\n");
}
