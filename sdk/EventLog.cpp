/*
 * Appends lines to a file and starts it anew when the next line would pass the cap. Open prepares
 * the stream and picks up the size already on disk; Append keeps that count up to date and, when
 * it must, moves the file aside and calls Open again. If opening fails, the stream stays closed
 * and later lines are ignored.
 */
#include "sdk/EventLog.h"

#include <spdlog/spdlog.h>

#include "engine/data/Resources.h"

namespace sdk {

// `what` is kept as a pointer, not copied, so its text must outlive the log; a string literal
// does.
EventLog::EventLog(std::filesystem::path file, const char* what) : file_(std::move(file)), what_(what) {
    if (!file_.empty()) Open();
}

std::filesystem::path EventLog::OlderFile(const std::filesystem::path& file) {
    std::filesystem::path older = file;
    older += ".1";
    return older;
}

bool EventLog::Open() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // Opening a FIFO to append would wait for a reader for ever.
    if (std::string kind = engine::SpecialFileKind(file_); !kind.empty()) {
        spdlog::error("{} are not kept: {} is {}", what_, file_.string(), kind);
        return false;
    }
    out_.open(file_, std::ios::app);
    if (!out_) {
        spdlog::error("{} cannot be written to {}", what_, file_.string());
        return false;
    }
    size_ = std::filesystem::file_size(file_, ec);
    // On failure file_size returns the largest possible value, which would make the log look full.
    if (ec) size_ = 0;
    return true;
}

void EventLog::Append(const std::string& line) {
    if (!out_.is_open()) return;
    // The 1 is the line break. At 1,048,500 bytes a line of 75 just fits the cap of 1,048,576,
    // while one of 76 moves the log first. An empty log is not moved.
    if (size_ > 0 && size_ + line.size() + 1 > kCapBytes) {
        out_.close();
        std::error_code ec;
        std::filesystem::rename(file_, OlderFile(file_), ec);
        if (ec) spdlog::warn("{}: {} could not be moved to {} ({}); starting it afresh", what_, file_.string(),
                             OlderFile(file_).string(), ec.message());
        // After a successful move there is nothing left to remove. After a failed one this drops
        // the full log, so that Open starts from zero.
        std::filesystem::remove(file_, ec);
        if (!Open()) return;
    }
    out_ << line << '\n' << std::flush;
    size_ += line.size() + 1;
}

}  // namespace sdk
