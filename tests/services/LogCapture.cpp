/*
 * Adds a ring buffer sink to spdlog's default logger and removes it on destruction; the queries
 * search a copy of the lines held.
 */
#include "LogCapture.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {
// When the buffer is full the oldest line is dropped, so counts cover only the last 4096.
constexpr size_t kKeptLines = 4096;
}

LogCapture::LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kKeptLines)) {
    spdlog::default_logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

void LogCapture::Clear() {
    auto fresh = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kKeptLines);
    std::replace(spdlog::default_logger()->sinks().begin(), spdlog::default_logger()->sinks().end(),
                 std::shared_ptr<spdlog::sinks::sink>(sink_), std::shared_ptr<spdlog::sinks::sink>(fresh));
    // Must follow the swap, or the destructor would look for the old sink and leave the new one
    // attached.
    sink_ = fresh;
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    // The payload is the bare message, without time or level.
    for (const auto& msg : sink_->last_raw()) lines.emplace_back(msg.payload.begin(), msg.payload.end());
    return lines;
}

size_t LogCapture::Count(std::string_view text) const {
    auto lines = Lines();
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::string LogCapture::Dump() const {
    std::string all;
    for (const std::string& line : Lines()) all += line + "\n";
    return all;
}
