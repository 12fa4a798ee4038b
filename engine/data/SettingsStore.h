#pragma once
// The persistent key-value store of player data: integers, floats and strings in one JSON file.
// Changes are written through at the end of the frame that made them, by writing a new file and
// renaming it over the old one, so a crash never leaves a torn file. Values of declared keys
// (SettingsKeys.h) are checked when the file is read and kept in their range when written.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
public:
    static SettingsStore& Get();

    // Reads `file`. A damaged file is set aside under a new name and the values read whole before
    // the damage are kept and written back at once; a value that does not fit its declared key is logged, kept in a copy of the
    // file set aside, and reads as the default. A file that cannot be read (permissions, a FIFO or
    // a folder in its place) is left alone and the store runs without saving.
    void Open(std::filesystem::path file);
    // Forgets everything and detaches from any file (tests).
    void Reset();
    const std::filesystem::path& file() const { return file_; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    // A declared key's value is held inside its range.
    void SetInt(std::string_view key, int value);
    // Adds to a counter without overflowing: the sum stops at the ends of the key's range.
    void AddInt(std::string_view key, int delta, int fallback = 0);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool dirty() const { return dirty_; }
    // Writes now if anything changed since the last write or the file does not exist yet; false
    // when the values are not on disk. A failed write is logged once and tried again a few seconds
    // later (the values stay in memory and dirty).
    bool Save();
    // Writes now, whatever the pause between retries (on quit); false when the values are not on disk.
    bool Flush();
    // Why the latest values are not on disk; empty when they are.
    std::string unsavedReason() const;
    // The latest values cannot be put on disk: saving is off for this run, or the last write failed
    // (until one succeeds). What a grown-up should be told.
    bool cannotSave() const { return dirty_ && (!notSaving_.empty() || !lastFailure_.empty()); }

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    T Read(std::string_view key, T fallback) const;
    void Write(std::string_view key, Value v);
    bool WriteFile(std::string& why);
    // Stops writing for this run, with one log line saying why.
    void DisableSaving(const std::string& why);
    // Parses the text of the file just opened into the values (SettingsStoreFile.cpp).
    void Load(const std::string& text);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    std::string notSaving_;  // why this run does not write the file at all
    std::string lastFailure_;
    std::chrono::steady_clock::time_point nextTry_{};
};

// The folder for the player's data: $XDG_DATA_HOME/dentist, else ~/.local/share/dentist.
std::filesystem::path DefaultDataDir();

}  // namespace engine
