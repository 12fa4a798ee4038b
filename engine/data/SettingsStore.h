#pragma once
// The persistent key-value store of player data: integers, floats and strings in one JSON file.
// Changes are written through at the end of the frame that made them, by writing a new file and
// renaming it over the old one, so a crash never leaves a torn file.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsStore {
public:
    static SettingsStore& Get();

    // Reads `file`; an unreadable file is set aside under a new name and the store starts empty.
    void Open(std::filesystem::path file);
    // Forgets everything and detaches from any file (tests).
    void Reset();
    const std::filesystem::path& file() const { return file_; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool dirty() const { return dirty_; }
    // Writes now if anything changed since the last write or the file does not exist yet; false
    // when the write failed (the
    // values stay in memory and dirty, so the next flush tries again).
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    T Read(std::string_view key, T fallback) const;
    void Write(std::string_view key, Value v);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

// The folder for the player's data: $XDG_DATA_HOME/dentist, else ~/.local/share/dentist.
std::filesystem::path DefaultDataDir();

}  // namespace engine
