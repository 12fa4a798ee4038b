/*
 * Loads and saves small JSON objects, turning failures of the file system into a plain result and
 * a log line. Read falls back to an empty object, so callers can look up keys without checking
 * first. Write fills a temporary file and renames it into place, so a failed write leaves the
 * previous file as it was.
 */
#include "sdk/DataFile.h"

#include <fstream>
#include <spdlog/spdlog.h>

#include "engine/data/Resources.h"

namespace sdk {

nlohmann::json DataFile::Read(const std::filesystem::path& file) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    // A missing file is the ordinary first-run case, so it gives the empty object without a
    // warning.
    if (!std::filesystem::exists(status)) return nlohmann::json::object();
    // A fifo or a device would block or never end; only a plain file is read.
    if (!std::filesystem::is_regular_file(status)) {
        spdlog::warn("{}: not a regular file; using the defaults", file.string());
        return nlohmann::json::object();
    }
    std::string text;
    if (!engine::ReadTextFile(file, text)) {
        spdlog::warn("{}: cannot be read; using the defaults", file.string());
        return nlohmann::json::object();
    }
    // The last argument turns parse exceptions off: bad text gives a discarded value instead.
    // Valid JSON of another kind, such as [1, 2], is refused by the same test below.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        spdlog::warn("{}: not a JSON object; using the defaults", file.string());
        return nlohmann::json::object();
    }
    return object;
}

bool DataFile::Write(const std::filesystem::path& file, const nlohmann::json& object) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path tmp = file;
    // Appended to the full name, as in consent.json.tmp, so the file lies in the same folder and
    // the rename stays within one file system.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << object.dump(2) << '\n';
        // Flushing here brings out a failed open or a full disk before the old file is replaced.
        // The block's end then closes the stream ahead of the rename.
        if (!out.flush()) {
            spdlog::error("{}: cannot be written", file.string());
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        spdlog::error("{}: cannot be written ({})", file.string(), ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace sdk
