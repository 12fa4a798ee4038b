/*
 * Drives the process-wide SettingsStore against real files in a scratch folder. Values go in
 * through the setters, reach disk through Save or Flush, and are checked both through the getters
 * after a new Open and by parsing the file directly. Damaged, mistyped and unreadable files are
 * written by hand before Open, and the copies the store puts beside the file are counted to see
 * how it reacted. The store is shared by the tests in this process, so the fixture resets it after
 * each one and gives each its own folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"
#include "engine/data/SettingsStore.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {
struct SettingsStoreTest : ::testing::Test {
    // The process id keeps parallel runs apart and the test name keeps tests within one run apart.
    // The fixture is constructed while its test is already current, so current_test_info() is set
    // here.
    fs::path dir = fs::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from `dir`, so it has to stay declared after it: members are initialised in
    // declaration order.
    fs::path file = dir / "settings.json";
    SettingsStore& store = SettingsStore::Get();
    void SetUp() override {
        // A run that was killed never reached TearDown, and a later process can be given the same
        // id, so leftovers are cleared first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The store outlives the fixture; without this the next test would start with this one's
        // values and path.
        store.Reset();
        fs::remove_all(dir);
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes it,
    // so the text is on disk before a following Open.
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
    // Files beside the settings file whose name starts "settings.json.<tag>".
    int AsideCopies(const std::string& tag) {
        int n = 0;
        // rfind with position 0 is a starts-with test. An empty tag therefore matches any sibling
        // named "settings.json.<something>", a leftover "settings.json.tmp" included.
        for (auto& e : fs::directory_iterator(dir))
            if (e.path() != file && e.path().filename().string().rfind("settings.json." + tag, 0) == 0) ++n;
        return n;
    }
    // parse throws on malformed text, so a call to this also demands that the file on disk is
    // whole, valid JSON at that moment.
    nlohmann::json ReadFile() {
        std::string text;
        engine::ReadTextFile(file, text);
        return nlohmann::json::parse(text);
    }
};
}  // namespace

TEST_F(SettingsStoreTest, ValuesRoundTripWithTheirJsonTypes) {
    store.Open(file);
    store.SetInt("coins", 42);
    store.SetFloat("volume", 0.5f);
    // A whole-number float is the delicate case: written as 25 it would come back as an integer,
    // so it has to reach the file as a JSON float.
    store.SetFloat("whole", 25.0f);
    // All digits on purpose: stored as a number, "001000" would lose its leading zeros.
    store.SetString("brush_data", "001000");
    ASSERT_TRUE(store.Save());

    nlohmann::json j = ReadFile();
    EXPECT_TRUE(j["coins"].is_number_integer());
    EXPECT_TRUE(j["volume"].is_number_float());
    EXPECT_TRUE(j["whole"].is_number_float());
    EXPECT_TRUE(j["brush_data"].is_string());

    // Opening the same path again sends the reads below through the saved file, not just through
    // the values set above.
    store.Open(file);
    EXPECT_EQ(store.GetInt("coins"), 42);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_FLOAT_EQ(store.GetFloat("whole"), 25.0f);
    EXPECT_EQ(store.GetString("brush_data"), "001000");
}

TEST_F(SettingsStoreTest, ReadingWithAnotherTypeOrAMissingKeyGivesTheDefault) {
    store.Open(file);
    store.SetInt("n", 3);
    store.SetString("s", "x");
    // Getters do not convert between types: the stored integer 3 is not read as 3.0, and the
    // caller's own default of 1.5 comes back.
    EXPECT_FLOAT_EQ(store.GetFloat("n", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("n", "d"), "d");
    EXPECT_EQ(store.GetInt("s", 9), 9);
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_TRUE(store.HasKey("n"));
    store.DeleteKey("n");
    EXPECT_FALSE(store.HasKey("n"));
}

TEST_F(SettingsStoreTest, WritesOnlyWhenSomethingChangedAndNeverLeavesATempFile) {
    store.Open(file);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Save());
    // The flag has to be clear here, or the check after the repeated SetInt could not tell a new
    // change from the old one.
    EXPECT_FALSE(store.dirty());
    store.SetInt("a", 1);  // same value: nothing to write
    EXPECT_FALSE(store.dirty());
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
}

TEST_F(SettingsStoreTest, DamagedFilesAreSetAsideAndTheGameStartsFromDefaults) {
    const char* cases[] = {
        "{\"coins\": 4",    // truncated inside the only value
        "not json at all",  // not JSON
        "[1, 2, 3]",        // not an object
        "",                 // empty
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Empties the folder between cases, so the count of one copy below belongs to this case
        // alone.
        for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        WriteFile(text);
        store.Open(file);
        EXPECT_FALSE(store.HasKey("coins"));
        // No Save has been called yet, so a file that parses here was put in place by Open itself.
        EXPECT_FALSE(ReadFile().contains("coins"));
        EXPECT_EQ(AsideCopies("broken"), 1);
        // After a damaged start the store must still accept and save values as usual.
        store.SetInt("coins", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(ReadFile()["coins"], 1);
    }
}

// What a damaged file still held in a readable form is kept: every member before the damage.
TEST_F(SettingsStoreTest, TheValuesBeforeATruncationOrAGarbledByteAreKept) {
    // Four kinds of damage after two good members: a string cut short, bytes that are not valid
    // UTF-8, a stray comma followed by garbage, and a number that ends where the file does.
    const char* cases[] = {
        "{\"current_coin\": 120, \"Play_Time\": 3, \"brush_data\": \"0010",
        "{\"current_coin\": 120, \"Play_Time\": 3, \"brush_data\": \"\xff\xfe\"}",
        "{\"current_coin\": 120, \"Play_Time\": 3,, garbage",
        "{\"current_coin\": 120, \"Play_Time\": 3, \"brush_data\": 10",  // the last number may have lost digits
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        WriteFile(text);
        store.Open(file);
        EXPECT_EQ(store.GetInt("current_coin"), 120);
        EXPECT_EQ(store.GetInt("Play_Time"), 3);
        EXPECT_FALSE(store.HasKey("brush_data"));
        EXPECT_EQ(AsideCopies("broken"), 1);
        // Written back at once, so the next start reads a whole file.
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadFile()["current_coin"], 120);
    }
}

// A number is whole once something follows it: a comma, a space, the start of the next member.
// One the cut ran into may have lost digits, and only that one is left out.
TEST_F(SettingsStoreTest, ANumberTheCutDidNotRunIntoIsKeptAndWrittenBackAtOnce) {
    struct Case {
        const char* text;
        const char* key;
        nlohmann::json kept;  // null: left out
    };
    // The digits alone do not decide, what follows them does. "1234," is finished, while 1234 at
    // the very end could be the start of 12345. In the same way a final 0 could be the start of
    // 0.5, 0.5 of 0.57, and 1e5 of 1e50, so these are left out although each is a valid number.
    const Case cases[] = {
        {"{\"Play_Time\": 3, \"current_coin\": 1234,", "current_coin", 1234},
        {"{\"Play_Time\": 3, \"current_coin\": 1234\n", "current_coin", 1234},
        {"{\"Play_Time\": 3, \"current_coin\": 1234, \"brush_da", "current_coin", 1234},
        {"{\"Play_Time\": 3, \"current_coin\": 1234, \"x9", "current_coin", 1234},
        {"{\"Play_Time\": 3, \"volume\": 0.5,", "volume", 0.5},
        {"{\"Play_Time\": 3, \"current_coin\": 1234", "current_coin", nullptr},
        {"{\"Play_Time\": 3, \"current_coin\": 0", "current_coin", nullptr},
        {"{\"Play_Time\": 3, \"volume\": 0.5", "volume", nullptr},
        {"{\"Play_Time\": 3, \"volume\": 1e5", "volume", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        WriteFile(c.text);
        store.Open(file);
        // Read straight after Open with no Save between, which is what proves the write-back
        // happened at once.
        nlohmann::json onDisk = ReadFile();
        EXPECT_EQ(onDisk["Play_Time"], 3);
        // Asked before the key is indexed, because operator[] on a mutable json object inserts a
        // null for an absent key and contains would then be true.
        EXPECT_EQ(onDisk.contains(c.key), !c.kept.is_null());
        if (!c.kept.is_null()) {
            EXPECT_EQ(onDisk[c.key], c.kept);
        }
        EXPECT_EQ(AsideCopies("broken"), 1);
    }
}

// The keys the game declares (its saved data, declared beside UserData) are checked one by one; a value that does not fit is
// logged, the file is copied aside for a person to look at, and the rest of the file is kept.
TEST_F(SettingsStoreTest, ADeclaredValueOfTheWrongTypeOrOutOfRangeReadsAsItsDefaultAndTheRestIsKept) {
    // `stored` is raw JSON text spliced into the file, `kept` says whether the key survives Open,
    // and `reads` is what GetInt then gives with a default of 0.
    struct Case {
        const char* stored;
        bool kept;
        int reads;
    };
    // What counts is the value, not its spelling: 120.0 is accepted as 120 and -0.0 as 0, but
    // 120.5 has a fraction. -1 lies below the lowest allowed 0, 2147483648 is one above the
    // largest 32-bit int, and the twenty-digit number does not even fit 64 bits.
    const Case cases[] = {
        {"120", true, 120},   {"120.0", true, 120},  {"-0.0", true, 0},        {"\"120\"", false, 0},
        {"120.5", false, 0},  {"-1", false, 0},      {"2147483648", false, 0}, {"99999999999999999999", false, 0},
        {"1e300", false, 0},  {"true", false, 0},    {"null", false, 0},       {"[120]", false, 0},
        {"{\"a\": 1}", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        WriteFile(std::string("{\"current_coin\": ") + c.stored + ", \"Play_Time\": 7, \"own_key\": \"x\"}");
        store.Open(file);
        // Needed beside the GetInt check: a kept -0.0 and a refused value both read as 0, and
        // HasKey tells them apart.
        EXPECT_EQ(store.HasKey("current_coin"), c.kept);
        EXPECT_EQ(store.GetInt("current_coin", 0), c.reads);
        EXPECT_EQ(store.GetInt("Play_Time"), 7);
        EXPECT_EQ(store.GetString("own_key"), "x");
        // A copy is made when something was refused; a file whose values all fit leaves none.
        EXPECT_EQ(AsideCopies("rejected"), c.kept ? 0 : 1);
        EXPECT_TRUE(fs::exists(file));
    }
}

TEST_F(SettingsStoreTest, UndeclaredKeysKeepWhatTheStoreCanHoldAndLeaveOutTheRest) {
    // The first three members have a type and size the store can hold. The last three do not: a
    // boolean, an integer beyond 32 bits, and an array.
    WriteFile("{\"n\": 3, \"f\": 2.5, \"s\": \"x\", \"flag\": true, \"big\": 99999999999999, \"list\": [1]}");
    store.Open(file);
    EXPECT_EQ(store.GetInt("n"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("f"), 2.5f);
    EXPECT_EQ(store.GetString("s"), "x");
    for (const char* key : {"flag", "big", "list"}) EXPECT_FALSE(store.HasKey(key)) << key;
    // Three values were left out but there is one copy, since the copy is of the whole file and
    // not per value.
    EXPECT_EQ(AsideCopies("rejected"), 1);
}

TEST_F(SettingsStoreTest, ASetAsideCopyNeverReplacesAnEarlierOne) {
    for (const char* text : {"first damaged", "second damaged", "third damaged"}) {
        WriteFile(text);
        store.Open(file);
    }
    // Contents are compared instead of file names, so the test does not depend on how the copies
    // are numbered. Directory order is unspecified, hence the sort.
    std::vector<std::string> kept;
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path() == file) continue;  // what was kept, written back
        std::string text;
        engine::ReadTextFile(e.path(), text);
        kept.push_back(text);
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damaged", "second damaged", "third damaged"}));
}

TEST_F(SettingsStoreTest, CountersSaturateAtTheEndsOfTheirRange) {
    store.Open(file);
    // One below the maximum, so adding 5 would overflow a plain int; the result must stop at
    // 2147483647.
    store.SetInt("current_coin", std::numeric_limits<int>::max() - 1);
    store.AddInt("current_coin", 5);
    EXPECT_EQ(store.GetInt("current_coin"), std::numeric_limits<int>::max());
    // The first addition gives 2147483647 - 2147483648 = -1, which is raised to 0. The second
    // starts from that floor and must stay there.
    store.AddInt("current_coin", std::numeric_limits<int>::min());
    store.AddInt("current_coin", std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("current_coin"), 0);  // coins never go negative
    // The lower bound applies to a direct SetInt too, not just to AddInt.
    store.SetInt("current_coin", -50);
    EXPECT_EQ(store.GetInt("current_coin"), 0);
    // A key nobody declared saturates at the integer's own ends.
    store.SetInt("own_counter", std::numeric_limits<int>::max());
    store.AddInt("own_counter", 1);
    EXPECT_EQ(store.GetInt("own_counter"), std::numeric_limits<int>::max());
    store.SetInt("own_counter", std::numeric_limits<int>::min());
    store.AddInt("own_counter", -1);
    EXPECT_EQ(store.GetInt("own_counter"), std::numeric_limits<int>::min());
}

// A FIFO would block the read for ever and a folder cannot be renamed over: both are refused at
// once, left as they are, and the run goes on without saving, saying why at the end.
TEST_F(SettingsStoreTest, AFifoOrAFolderInPlaceOfTheFileIsRefusedAndLeftAlone) {
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        // Removes the FIFO of the first round so that mkdir can take the same path in the second.
        fs::remove_all(file);
        ASSERT_EQ(fifo ? ::mkfifo(file.c_str(), 0644) : ::mkdir(file.c_str(), 0755), 0);
        store.Open(file);
        // Gives the store something to write, so the failing Save is a refusal and not an empty
        // save.
        store.SetInt("current_coin", 5);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Flush());
        EXPECT_NE(store.unsavedReason().find(fifo ? "a FIFO" : "a folder"), std::string::npos) << store.unsavedReason();
        EXPECT_EQ(fifo ? fs::is_fifo(file) : fs::is_directory(file), true);
        // The empty tag counts copies of any kind, so this also rules out a leftover temporary
        // file.
        EXPECT_EQ(AsideCopies(""), 0);
    }
}

TEST_F(SettingsStoreTest, AnIntactFileThatCannotBeReadIsLeftAloneAndNotOverwritten) {
    // The superuser can read a file whatever its permission bits say, so the failure this test
    // relies on would not occur.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    WriteFile("{\"current_coin\": 900}");
    fs::permissions(file, fs::perms::none);
    store.Open(file);
    store.SetInt("current_coin", 5);
    EXPECT_FALSE(store.Flush());
    // Restored so that the test itself can read the file; finding 900 and not 5 shows that Flush
    // did not replace it.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile()["current_coin"], 900);
    EXPECT_EQ(AsideCopies(""), 0);
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheValuesForTheNextTry) {
    // A regular file stands where the parent folder should be, so no settings file can be created
    // beneath it. This fails for the superuser as well, unlike a permission bit.
    fs::path blocked = dir / "blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    store.Open(blocked / "settings.json");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    // The failed Save must leave the change marked as unwritten, or the later Flush would have
    // nothing to do.
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_NE(store.unsavedReason(), "");
    // The folder comes back: the next try writes everything.
    fs::remove(blocked);
    fs::create_directories(blocked);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.unsavedReason(), "");
}
