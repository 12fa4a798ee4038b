#pragma once
// The player's saved data. Holds nothing itself: every accessor reads or writes the settings store
// at once, so all parts of the game see one value.
#include <string>

#include "game/frame/Configs.h"
#include "game/frame/Singleton.h"

class UserData final : public Singleton<UserData> {
    COMPONENT_TYPE(UserData)
public:
    bool IsFirstOpen() const;
    void SetIsFirstOpen(bool v);
    int PlayTime() const;
    void SetPlayTime(int v);
    void AddPlayTime(int delta);
    int LastCharacterDone() const;
    void SetLastCharacterDone(int v);
    bool IsSound() const;
    void SetIsSound(bool v);
    bool IsMusic() const;
    void SetIsMusic(bool v);
    bool IsVibration() const;
    void SetIsVibration(bool v);
    int CurrentCharIndex() const;
    void SetCurrentCharIndex(int v);
    int Coin() const;
    void SetCoin(int v);
    // Pays in or takes out coins: the balance stops at 0 and at the largest count a save holds.
    void AddCoin(int delta);
    int CurrentBrushId() const;
    void SetCurrentBrushId(int v);
    // Where the chosen brush's picture sits in a list of looks whose first is the default brush;
    // a stored index past the list gives a look past it too, which its users leave alone.
    size_t CurrentBrushLook() const {
        int id = CurrentBrushId();
        return id < 0 ? 0 : static_cast<size_t>(id) + 1;
    }
    std::string BrushData() const;
    void SetBrushData(const std::string& v);
    int PlayingTimeCount() const;
    void SetPlayingTimeCount(int v);
    void AddPlayingTimeCount(int delta);

    void SetBoolean(const char* key, bool state);
    // Sets character `index` of the brush data; a shorter string is padded with locked items first.
    void SetBrushUnlockStatus(int index, int state);
    // Whether brush `index` is unlocked; items past the end of the stored string read as locked.
    bool IsBrushUnlocked(int index) const;

    void OnApplicationQuit() override;

private:
    static bool GetBoolean(const char* key);
};
