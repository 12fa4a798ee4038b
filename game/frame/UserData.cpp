/*
 * Puts the player's saved values behind typed accessors over the shared settings store. A
 * registrar first declares which keys exist and what range each holds; the accessors then read
 * with a default for a key not yet saved, and write straight through. Flags are stored as integers
 * by way of GetBoolean and SetBoolean, and the brush unlocks as one string with a character per
 * brush.
 */
#include "game/frame/UserData.h"

#include <limits>

#include "engine/data/SettingsKeys.h"
#include "engine/data/SettingsStore.h"
#include "engine/data/TypeBuilder.h"

using engine::SettingsStore;

// No fields are listed because the object has no state of its own to load.
DEFINE_COMPONENT(UserData) {}

namespace {
using Key = engine::SettingsKey;
// Upper bound of the counters. Only LAST_DONE and CURRENT_BRUSH_ID may go below 0, down to -1,
// which is also their default.
constexpr int kMax = std::numeric_limits<int>::max();
// What the saved data may hold; a save with anything else is logged and the value reads as its
// default. Booleans stay any integer: only 1 reads true.
const engine::SettingsKeysRegistrar kSavedKeys{
    {Configs::IS_FIRST_OPEN},
    {Configs::IS_SOUND},
    {Configs::IS_MUSIC},
    {Configs::IS_VIBRATION},
    {Configs::PLAY_TIME, Key::Kind::Int, 0, kMax},
    {Configs::LAST_DONE, Key::Kind::Int, -1, kMax},
    {Configs::CURRENT_CHAR_INDEX, Key::Kind::Int, 0, kMax},
    {Configs::COIN, Key::Kind::Int, 0, kMax},
    {Configs::CURRENT_BRUSH_ID, Key::Kind::Int, -1, kMax},
    {Configs::BRUSH_DATA, Key::Kind::String},
    {Config::FINISH_TIME_COUNT, Key::Kind::Int, 0, kMax},
    {Config::START_TIME_COUNT, Key::Kind::Int, 0, kMax},
    {Config::FIREBASE_REMOTE_CONFIG_TIME, Key::Kind::Int, 0, kMax},
    {Config::FIREBASE_REMOTE_CONFIG_RESUME},
};

SettingsStore& Store() { return SettingsStore::Get(); }
constexpr int kTrue = static_cast<int>(Configs::BOOLEAN::TRUE);
constexpr int kFalse = static_cast<int>(Configs::BOOLEAN::FALSE);
}  // namespace

// A flag never saved reads as true, so a new player gets a first open with sound, music and
// vibration on.
bool UserData::GetBoolean(const char* key) { return Store().GetInt(key, kTrue) == kTrue; }
void UserData::SetBoolean(const char* key, bool state) { Store().SetInt(key, state ? kTrue : kFalse); }

bool UserData::IsFirstOpen() const { return GetBoolean(Configs::IS_FIRST_OPEN); }
void UserData::SetIsFirstOpen(bool v) { SetBoolean(Configs::IS_FIRST_OPEN, v); }
int UserData::PlayTime() const { return Store().GetInt(Configs::PLAY_TIME, 0); }
void UserData::SetPlayTime(int v) { Store().SetInt(Configs::PLAY_TIME, v); }
void UserData::AddPlayTime(int delta) { Store().AddInt(Configs::PLAY_TIME, delta); }
int UserData::LastCharacterDone() const { return Store().GetInt(Configs::LAST_DONE, -1); }
void UserData::SetLastCharacterDone(int v) { Store().SetInt(Configs::LAST_DONE, v); }
bool UserData::IsSound() const { return GetBoolean(Configs::IS_SOUND); }
void UserData::SetIsSound(bool v) { SetBoolean(Configs::IS_SOUND, v); }
bool UserData::IsMusic() const { return GetBoolean(Configs::IS_MUSIC); }
void UserData::SetIsMusic(bool v) { SetBoolean(Configs::IS_MUSIC, v); }
bool UserData::IsVibration() const { return GetBoolean(Configs::IS_VIBRATION); }
void UserData::SetIsVibration(bool v) { SetBoolean(Configs::IS_VIBRATION, v); }
int UserData::CurrentCharIndex() const { return Store().GetInt(Configs::CURRENT_CHAR_INDEX, 0); }
void UserData::SetCurrentCharIndex(int v) { Store().SetInt(Configs::CURRENT_CHAR_INDEX, v); }
int UserData::Coin() const { return Store().GetInt(Configs::COIN, 0); }
void UserData::SetCoin(int v) { Store().SetInt(Configs::COIN, v); }
// With 30 coins, a delta of -50 leaves 0, not -20.
void UserData::AddCoin(int delta) { Store().AddInt(Configs::COIN, delta); }
int UserData::CurrentBrushId() const { return Store().GetInt(Configs::CURRENT_BRUSH_ID, -1); }
void UserData::SetCurrentBrushId(int v) { Store().SetInt(Configs::CURRENT_BRUSH_ID, v); }
std::string UserData::BrushData() const { return Store().GetString(Configs::BRUSH_DATA, "000000"); }
void UserData::SetBrushData(const std::string& v) { Store().SetString(Configs::BRUSH_DATA, v); }
// The key is FINISH_TIME_COUNT despite the accessor's name; renaming the key would lose the count
// already saved.
int UserData::PlayingTimeCount() const { return Store().GetInt(Config::FINISH_TIME_COUNT, 0); }
void UserData::SetPlayingTimeCount(int v) { Store().SetInt(Config::FINISH_TIME_COUNT, v); }
void UserData::AddPlayingTimeCount(int delta) { Store().AddInt(Config::FINISH_TIME_COUNT, delta); }

// With "000000", index 7 and state 1, the string grows to "00000000" and becomes "00000001". The
// state must be a single digit: its text takes the place of one character, and a longer one would
// shift the brushes after it.
void UserData::SetBrushUnlockStatus(int index, int state) {
    if (index < 0) return;
    std::string data = BrushData();
    // An older or hand-edited save may hold fewer items than the shop has.
    if (static_cast<size_t>(index) >= data.size()) data.resize(static_cast<size_t>(index) + 1, '0');
    std::string digit = std::to_string(state);
    data.replace(static_cast<size_t>(index), 1, digit);
    SetBrushData(data);
}

// The sign is tested before the cast, since a negative index would turn into a huge size_t. Only
// '1' counts as unlocked.
bool UserData::IsBrushUnlocked(int index) const {
    std::string data = BrushData();
    return index >= 0 && static_cast<size_t>(index) < data.size() && data[static_cast<size_t>(index)] == '1';
}

// The accessors never call Save themselves; this is the one place in the class that does.
void UserData::OnApplicationQuit() { Store().Save(); }
