/*
 * Reads and writes player data through UserData and compares it with the raw values in the
 * settings store, in both directions. The store and UserData are shared by the whole process, so
 * the fixture empties the one and recreates the other before each test. The tests then fix the
 * defaults, the meaning of stored integers, and the string that keeps one character for each
 * brush.
 */
#include <gtest/gtest.h>

#include "engine/data/SettingsStore.h"
#include "game/frame/UserData.h"

namespace {
struct UserDataTest : ::testing::Test {
    engine::World world;
    engine::SettingsStore& store = engine::SettingsStore::Get();
    UserData* user = nullptr;
    void SetUp() override {
        // The store is emptied before the new UserData is made, so the instance cannot start from
        // values an earlier test left.
        store.Reset();
        UserData::Reset();
        user = UserData::Instance();
    }
    // Leaves nothing behind for other tests in the process that use the same store.
    void TearDown() override { store.Reset(); }
};
}  // namespace

TEST_F(UserDataTest, AFreshInstallReadsDefaultsAndWritesNothing) {
    EXPECT_TRUE(user->IsFirstOpen());
    EXPECT_EQ(user->PlayTime(), 0);
    EXPECT_EQ(user->LastCharacterDone(), -1);
    EXPECT_TRUE(user->IsSound());
    EXPECT_TRUE(user->IsMusic());
    EXPECT_TRUE(user->IsVibration());
    EXPECT_EQ(user->CurrentCharIndex(), 0);
    EXPECT_EQ(user->Coin(), 0);
    EXPECT_EQ(user->CurrentBrushId(), -1);
    EXPECT_EQ(user->BrushData(), "000000");
    EXPECT_EQ(user->PlayingTimeCount(), 0);
    // Reading a default must not save it: the getters above leave the store with nothing to write.
    EXPECT_FALSE(store.dirty());
}

TEST_F(UserDataTest, BooleansAreTrueOnlyWhenTheStoredIntegerIsOne) {
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {5, false}, {-1, false}};
    for (auto [stored, expected] : cases) {
        store.SetInt(Configs::IS_SOUND, stored);
        EXPECT_EQ(user->IsSound(), expected) << stored;
    }
    user->SetIsMusic(false);
    // The fallback 9 is neither 0 nor 1, so a setter that wrote nothing would show up as 9.
    EXPECT_EQ(store.GetInt(Configs::IS_MUSIC, 9), 0);
    user->SetIsMusic(true);
    EXPECT_EQ(store.GetInt(Configs::IS_MUSIC, 9), 1);
}

TEST_F(UserDataTest, PlayingTimeCountIsTheFinishedTreatmentCounter) {
    user->SetPlayingTimeCount(3);
    EXPECT_EQ(store.GetInt(Config::FINISH_TIME_COUNT), 3);
    store.SetInt(Config::FINISH_TIME_COUNT, 4);
    EXPECT_EQ(user->PlayingTimeCount(), 4);
}

TEST_F(UserDataTest, BrushUnlockSetsOneCharacter) {
    user->SetBrushUnlockStatus(2, 1);
    EXPECT_EQ(user->BrushData(), "001000");
    user->SetBrushUnlockStatus(2, 1);
    EXPECT_EQ(user->BrushData(), "001000");
    EXPECT_TRUE(user->IsBrushUnlocked(2));
    EXPECT_FALSE(user->IsBrushUnlocked(3));
}

TEST_F(UserDataTest, AShortBrushStringReadsLockedAndIsPaddedOnWrite) {
    store.SetString(Configs::BRUSH_DATA, "1");
    EXPECT_TRUE(user->IsBrushUnlocked(0));
    EXPECT_FALSE(user->IsBrushUnlocked(4));
    // Index 4 lies past the end of "1", so the gap is filled with zeros first: "1" + "000" + "1".
    // The result has five characters, not the six of the default.
    user->SetBrushUnlockStatus(4, 1);
    EXPECT_EQ(user->BrushData(), "10001");
}
