#pragma once
// An event log kept beside the player's data (analytics.jsonl, attribution.jsonl): one line per
// event, added at its end. It never grows past kCapBytes: the line that would pass it first moves
// the log to "<file>.1", replacing the older one there, and starts the log afresh, so a long life
// of play keeps at most twice the cap on the disk.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace sdk {

class EventLog {
public:
    static constexpr std::uintmax_t kCapBytes = 1024 * 1024;

    // Opens `file` to add lines, making its folder; `what` names its events in log lines ("Analytics
    // events"). An empty path keeps nothing; so does a file that cannot be opened or a FIFO or a
    // device in its place, with one log line.
    EventLog(std::filesystem::path file, const char* what);

    bool isOpen() const { return out_.is_open(); }
    // Adds `line` and a line break, on the disk at once.
    void Append(const std::string& line);
    // Where the log moves once full.
    static std::filesystem::path OlderFile(const std::filesystem::path& file);

private:
    bool Open();

    std::filesystem::path file_;
    const char* what_;
    std::ofstream out_;
    std::uintmax_t size_ = 0;
};

}  // namespace sdk
