#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"
#include "engine/data/SettingsStore.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {
struct SettingsStoreTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "settings.json";
    SettingsStore& store = SettingsStore::Get();
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        store.Reset();
        fs::remove_all(dir);
    }
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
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
    store.SetFloat("whole", 25.0f);
    store.SetString("brush_data", "001000");
    ASSERT_TRUE(store.Save());

    nlohmann::json j = ReadFile();
    EXPECT_TRUE(j["coins"].is_number_integer());
    EXPECT_TRUE(j["volume"].is_number_float());
    EXPECT_TRUE(j["whole"].is_number_float());
    EXPECT_TRUE(j["brush_data"].is_string());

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
    EXPECT_FALSE(store.dirty());
    store.SetInt("a", 1);  // same value: nothing to write
    EXPECT_FALSE(store.dirty());
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
}

TEST_F(SettingsStoreTest, DamagedFilesAreSetAsideAndTheGameStartsFromDefaults) {
    const char* cases[] = {
        "{\"coins\": 4",                 // truncated
        "not json at all",               // not JSON
        "[1, 2, 3]",                     // not an object
        "{\"coins\": true}",             // a value of an unknown type
        "{\"coins\": 99999999999999}",  // out of the integer range
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        WriteFile(text);
        store.Open(file);
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_FALSE(fs::exists(file));
        int asideCount = 0;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("settings.json.broken-", 0) == 0) ++asideCount;
        EXPECT_EQ(asideCount, 1);
        store.SetInt("coins", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(ReadFile()["coins"], 1);
    }
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheValuesForTheNextTry) {
    fs::path blocked = dir / "blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    store.Open(blocked / "settings.json");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.GetInt("a"), 1);
}
