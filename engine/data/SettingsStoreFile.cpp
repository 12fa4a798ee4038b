// Reading the settings file: what is kept of a damaged file, the checks of declared keys, and the
// copies set aside for a person to look at.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <unistd.h>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/data/SettingsKeys.h"
#include "engine/data/SettingsStore.h"

namespace engine {

namespace {

using nlohmann::json;

// Collects the file's top-level members as the parser meets them, so that the members before a
// truncation or a garbled byte are kept. A member holding a list or an object is kept as null.
class TopLevelMembers : public json::json_sax_t {
public:
    explicit TopLevelMembers(size_t textSize) : textSize_(textSize) {}

    std::vector<std::pair<std::string, json>> members;
    bool topIsObject = false;
    bool damaged = false;
    size_t damageAt = 0;
    // The file ends where the last member's number was read: that number may have lost digits.
    bool endsAfterNumber = false;

    bool null() override { return Scalar(json()); }
    bool boolean(bool v) override { return Scalar(v); }
    bool number_integer(number_integer_t v) override { return Number(v); }
    bool number_unsigned(number_unsigned_t v) override { return Number(v); }
    bool number_float(number_float_t v, const string_t&) override { return Number(v); }
    bool string(string_t& v) override { return Scalar(v); }
    bool binary(binary_t&) override { return Scalar(json()); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& k) override {
        lastWasNumber_ = false;
        if (depth_ == 1) key_ = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        damaged = true;
        damageAt = position;
        endsAfterNumber = lastWasNumber_ && position >= textSize_ && !members.empty();
        return false;
    }

private:
    bool Scalar(json v) {
        lastWasNumber_ = false;
        if (depth_ == 1 && topIsObject) members.emplace_back(key_, std::move(v));
        return true;
    }
    bool Number(json v) {
        Scalar(std::move(v));
        lastWasNumber_ = depth_ == 1;
        return true;
    }
    bool Open(bool object) {
        lastWasNumber_ = false;
        if (depth_ == 0) topIsObject = object;
        else if (depth_ == 1 && topIsObject) members.emplace_back(key_, json::value_t::discarded);
        ++depth_;
        return true;
    }
    bool Close() {
        lastWasNumber_ = false;
        --depth_;
        return true;
    }
    size_t textSize_;
    int depth_ = 0;
    std::string key_;
    bool lastWasNumber_ = false;
};

// Whether the number `last` that the cut-off `text` ends with was whole. A number that something
// followed (a comma, a space) is; one that ran into the end may have lost digits (1200 read as 12):
// one more digit or exponent would then have made it another number, or none.
bool NumberEndedBeforeTheCut(const std::string& text, const json& last) {
    for (const char* more : {"1", "e"}) {
        TopLevelMembers longer(text.size() + 1);
        json::sax_parse(text + more, &longer, json::input_format_t::json, true, false);
        if (longer.members.empty() || longer.members.back().second != last) return false;
    }
    return true;
}

// A value for a log line: short, whatever the file held.
std::string Shown(const json& v) {
    if (v.is_discarded()) return "a list or an object";
    std::string text = v.dump(-1, ' ', true, json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

std::string Describe(const SettingsKey& key) {
    switch (key.kind) {
        case SettingsKey::Kind::Int:
            return "a whole number from " + std::to_string(key.min) + " to " + std::to_string(key.max);
        case SettingsKey::Kind::Float: return "a number";
        case SettingsKey::Kind::String: return "a text";
    }
    return {};
}

using Value = std::variant<int, float, std::string>;

bool FitsFloat(double d) { return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max(); }

// The stored value `v` of `name` as the store holds it; false with `why` when it does not fit.
bool Convert(const std::string& name, const json& v, Value& out, std::string& why) {
    const SettingsKey* key = SettingsKeys::Find(name);
    if (key && key->kind == SettingsKey::Kind::Int) {
        // A whole number written as 120.0 by another tool is still 120.
        double d = v.is_number() ? v.get<double>() : std::nan("");
        if (!v.is_number() || std::floor(d) != d || d < key->min || d > key->max)
            return why = "should be " + Describe(*key), false;
        out = v.is_number_integer() ? static_cast<int>(v.get<long long>()) : static_cast<int>(d);
        return true;
    }
    if (key && key->kind == SettingsKey::Kind::Float) {
        if (!v.is_number() || !FitsFloat(v.get<double>())) return why = "should be " + Describe(*key), false;
        out = v.get<float>();
        return true;
    }
    if (key && key->kind == SettingsKey::Kind::String) {
        if (!v.is_string()) return why = "should be " + Describe(*key), false;
        out = v.get<std::string>();
        return true;
    }
    if (v.is_string()) return out = v.get<std::string>(), true;
    if (v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX &&
        !(v.is_number_unsigned() && v.get<unsigned long long>() > INT_MAX))
        return out = static_cast<int>(v.get<long long>()), true;
    if (v.is_number_float() && FitsFloat(v.get<double>())) return out = v.get<float>(), true;
    return why = "is not a value the store can hold", false;
}

// A new name beside `file` that no earlier copy has: "<file>.<tag>-<seconds>", then "-2", "-3"...
std::filesystem::path NextAsideName(const std::filesystem::path& file, const std::string& tag, int attempt) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = file;
    aside += "." + tag + "-" + std::to_string(stamp) + (attempt > 1 ? "-" + std::to_string(attempt) : "");
    return aside;
}

// Moves the file aside (or, where it cannot be moved, copies `text` there) without ever replacing
// an earlier copy. Empty on failure.
std::filesystem::path SetAside(const std::filesystem::path& file, const std::string& tag, const std::string& text, bool move) {
    for (int attempt = 1; attempt < 100; ++attempt) {
        std::filesystem::path aside = NextAsideName(file, tag, attempt);
        // link() never replaces an existing name, unlike rename().
        if (move && ::link(file.c_str(), aside.c_str()) == 0) {
            ::unlink(file.c_str());
            return aside;
        }
        if (move && errno != EEXIST && errno != EPERM && errno != EXDEV) move = false;
        if (move && errno == EEXIST) continue;
        int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ok = ::close(fd) == 0 && ok;
        if (ok) return aside;
        ::unlink(aside.c_str());
        return {};
    }
    return {};
}

}  // namespace

void SettingsStore::Open(std::filesystem::path file) {
    Reset();
    file_ = std::move(file);
    std::error_code ec;
    if (std::string kind = SpecialFileKind(file_); !kind.empty()) return DisableSaving("is " + kind + ", not a file");
    if (!std::filesystem::exists(file_, ec) && !ec) return;
    std::string text, why;
    // An intact save that cannot be read now (permissions) may be readable later: leave it alone.
    if (!ReadTextFile(file_, text, &why)) return DisableSaving("cannot be read (" + why + ")");
    Load(text);
    // What was kept of a damaged file goes back to disk before anything can end the run.
    if (dirty_) Save();
}

void SettingsStore::Load(const std::string& text) {
    TopLevelMembers members(text.size());
    json::sax_parse(text, &members, json::input_format_t::json, true, false);
    if (members.endsAfterNumber && !NumberEndedBeforeTheCut(text, members.members.back().second)) members.members.pop_back();
    bool damaged = members.damaged || !members.topIsObject;
    std::vector<std::string> rejected;
    for (const auto& [key, v] : members.members) {
        Value value;
        std::string why;
        if (Convert(key, v, value, why)) values_[key] = std::move(value);
        else
            rejected.push_back("\"" + key + "\" holds " + Shown(v) + " but " + why +
                               (SettingsKeys::Find(key) ? "; using its default" : "; left out"));
    }
    if (!damaged && rejected.empty()) return;

    std::filesystem::path aside = SetAside(file_, damaged ? "broken" : "rejected", text, damaged);
    if (aside.empty()) {
        // Writing over the file would lose what could not be read; keep it as it is.
        values_.clear();
        return DisableSaving("is damaged and cannot be set aside");
    }
    for (const std::string& line : rejected)
        spdlog::error("Settings file {}: {} (the file is kept as {})", file_.string(), line, aside.string());
    if (damaged) {
        std::string where = members.topIsObject ? "damaged at byte " + std::to_string(members.damageAt) : "not a JSON object";
        spdlog::error("Settings file {} is {}; set aside as {}; {} value{} read before the damage kept, the rest from defaults",
                      file_.string(), where, aside.string(), values_.size(), values_.size() == 1 ? "" : "s");
    }
    // The file on disk no longer matches the values.
    dirty_ = true;
}

}  // namespace engine
