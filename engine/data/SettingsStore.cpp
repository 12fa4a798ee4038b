#include "engine/data/SettingsStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "engine/data/Resources.h"

namespace engine {

SettingsStore& SettingsStore::Get() {
    static SettingsStore store;
    return store;
}

void SettingsStore::Reset() {
    file_.clear();
    values_.clear();
    dirty_ = false;
}

namespace {
// Parses the file's object; false when anything in it is not a value the store can hold.
bool ParseValues(const std::string& text, std::map<std::string, std::variant<int, float, std::string>, std::less<>>& out,
                 std::string& why) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return why = "not JSON", false;
    if (!j.is_object()) return why = "not a JSON object", false;
    for (auto& [key, v] : j.items()) {
        if (v.is_number_integer()) {
            long long n = v.get<long long>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                return why = "\"" + key + "\" is out of the integer range", false;
            out[key] = static_cast<int>(n);
        } else if (v.is_number_float()) {
            out[key] = v.get<float>();
        } else if (v.is_string()) {
            out[key] = v.get<std::string>();
        } else {
            return why = "\"" + key + "\" holds a value of an unknown type", false;
        }
    }
    return true;
}
}  // namespace

void SettingsStore::Open(std::filesystem::path file) {
    Reset();
    file_ = std::move(file);
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::string text, why;
    if (ReadTextFile(file_, text) && ParseValues(text, values_, why)) return;
    if (why.empty()) why = "unreadable";
    values_.clear();
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = file_;
    aside += ".broken-" + std::to_string(stamp);
    std::filesystem::rename(file_, aside, ec);
    spdlog::error("Settings file {} is damaged ({}); set aside as {}; starting from defaults", file_.string(), why,
                  ec ? std::string("(could not rename: ") + ec.message() + ")" : aside.string());
}

template <class T>
T SettingsStore::Read(std::string_view key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const { return Read<int>(key, fallback); }
float SettingsStore::GetFloat(std::string_view key, float fallback) const { return Read<float>(key, fallback); }
std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
    return Read<std::string>(key, std::move(fallback));
}

void SettingsStore::Write(std::string_view key, Value v) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == v) return;
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
    dirty_ = true;
}

void SettingsStore::SetInt(std::string_view key, int value) { Write(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void SettingsStore::SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }
bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void SettingsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool SettingsStore::Save() {
    std::error_code exists;
    if (file_.empty() || (!dirty_ && std::filesystem::exists(file_, exists))) return true;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, v] : values_) std::visit([&j, &key = key](const auto& x) { j[key] = x; }, v);
    std::string text = j.dump(2) + "\n";

    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    size_t written = 0;
    while (ok && written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) ok = false;
        else written += static_cast<size_t>(n);
    }
    if (ok) ok = ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (ok) ok = std::rename(tmp.c_str(), file_.c_str()) == 0;
    if (!ok) {
        spdlog::error("Could not write settings to {}", file_.string());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    dirty_ = false;
    return true;
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "dentist";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "dentist";
}

}  // namespace engine
