/*
 * Keeps saved values in memory by key and writes them all to one JSON file. Setters go through
 * Write, which marks the store dirty only on a real change; Save and Flush then decide whether the
 * disk is touched. After a failed write the values stay in memory and dirty, and Save holds off
 * for kRetryPause while Flush tries at once. Integer setters pass through Clamped, so a declared
 * range holds whatever the caller asks for.
 */
#include "engine/data/SettingsStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "engine/data/SettingsKeys.h"

namespace engine {

namespace {
// A failed write is not retried every frame: the disk is full or the folder read-only for a while.
constexpr std::chrono::seconds kRetryPause{3};

// Takes a long long so that a sum beyond int arrives intact. Undeclared keys, and keys declared as
// another kind, are limited only by int itself.
int Clamped(std::string_view key, long long value) {
    const SettingsKey* declared = SettingsKeys::Find(key);
    long long lo = declared && declared->kind == SettingsKey::Kind::Int ? declared->min : INT_MIN;
    long long hi = declared && declared->kind == SettingsKey::Kind::Int ? declared->max : INT_MAX;
    return static_cast<int>(std::clamp(value, lo, hi));
}
}  // namespace

SettingsStore& SettingsStore::Get() {
    static SettingsStore store;
    return store;
}

void SettingsStore::Reset() {
    file_.clear();
    values_.clear();
    dirty_ = false;
    notSaving_.clear();
    lastFailure_.clear();
    // The clock's epoch, so no earlier pause carries over.
    nextTry_ = {};
}

template <class T>
T SettingsStore::Read(std::string_view key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // No conversion between kinds: a value stored as an int makes GetFloat return the fallback.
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
    // An equal value leaves dirty_ alone, so setting the same thing repeatedly causes no write.
    // The same number held as another type counts as different.
    if (it != values_.end() && it->second == v) return;
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
    dirty_ = true;
}

void SettingsStore::SetInt(std::string_view key, int value) { Write(key, Clamped(key, value)); }

void SettingsStore::AddInt(std::string_view key, int delta, int fallback) {
    // Widened before adding: 2147483647 plus 1 becomes 2147483648 and is clamped to the key's
    // maximum instead of overflowing.
    Write(key, Clamped(key, static_cast<long long>(GetInt(key, fallback)) + delta));
}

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

// `why` is placed right after the file's path in messages, so it should read as the rest of a
// sentence. Values can still be read and changed; Flush refuses to write them while notSaving_ is
// set.
void SettingsStore::DisableSaving(const std::string& why) {
    notSaving_ = why;
    spdlog::error("Settings file {} {}; the game runs without saving", file_.string(), why);
}

std::string SettingsStore::unsavedReason() const {
    if (!dirty_) return {};
    if (!notSaving_.empty()) return file_.string() + " " + notSaving_;
    return lastFailure_.empty() ? std::string("not written yet") : lastFailure_;
}

bool SettingsStore::Save() {
    // The pause applies only after a failure; a success clears lastFailure_ and with it the wait.
    if (!lastFailure_.empty() && std::chrono::steady_clock::now() < nextTry_) return false;
    return Flush();
}

bool SettingsStore::Flush() {
    std::error_code exists;
    // Nothing to do without a file name, or when nothing changed and the file is there. A missing
    // file is written even when the store is not dirty.
    if (file_.empty() || (!dirty_ && std::filesystem::exists(file_, exists))) return true;
    if (!notSaving_.empty()) return false;
    std::string why;
    if (!WriteFile(why)) {
        // Logged for the first failure of a run only, so lastFailure_ must be tested before it is
        // set below.
        if (lastFailure_.empty())
            spdlog::error("Could not write settings to {}: {}; trying again every {} s", file_.string(), why,
                          kRetryPause.count());
        lastFailure_ = "could not write " + file_.string() + ": " + why;
        nextTry_ = std::chrono::steady_clock::now() + kRetryPause;
        return false;
    }
    if (!lastFailure_.empty()) spdlog::info("Settings written to {} again", file_.string());
    lastFailure_.clear();
    dirty_ = false;
    return true;
}

// Writes a temporary file beside the real one and renames it into place, so a failure midway
// leaves the previous settings whole.
bool SettingsStore::WriteFile(std::string& why) {
    nlohmann::json j = nlohmann::json::object();
    // Each value keeps its own JSON type. The capture renames `key` because C++17 lambdas cannot
    // capture a structured binding directly.
    for (const auto& [key, v] : values_) std::visit([&j, &key = key](const auto& x) { j[key] = x; }, v);
    // Keys and strings came from a parsed file or from the game, so they are valid UTF-8; replace
    // anything else rather than fail the save.
    std::string text = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    // The result is ignored: if the folder is still missing, the open below fails and gives the
    // reason.
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    // Refuses a symbolic link at the temporary name, and does not hang if a FIFO sits there.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    bool ok = fd >= 0;
    size_t written = 0;
    while (ok && written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write may take only part of the text, so the loop goes on from `written`.
        if (n <= 0) ok = false;
        else written += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (ok) ok = ::fsync(fd) == 0;
    // Read before close and remove, which may change errno.
    if (!ok) why = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (ok && std::rename(tmp.c_str(), file_.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) std::filesystem::remove(tmp, ec);
    return ok;
}

// An empty variable counts as unset. With neither XDG_DATA_HOME nor HOME, the path is relative to
// the working folder.
std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "dentist";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "dentist";
}

}  // namespace engine
