#pragma once
// A small JSON object in the player's data folder: a stand-in's settings (ads_config.json,
// consent_config.json) or an answer it keeps (consent.json).
#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>

namespace sdk {

class DataFile {
public:
    // The object the file holds. A missing file reads as an empty object; one that is not a
    // regular file, cannot be read or holds no JSON object reads as an empty object too, with one
    // log line naming it, so the caller's defaults hold.
    static nlohmann::json Read(const std::filesystem::path& file);
    // Writes `object` through a new file renamed over the old one; false, with a log line, when
    // it cannot.
    static bool Write(const std::filesystem::path& file, const nlohmann::json& object);
};

}  // namespace sdk
