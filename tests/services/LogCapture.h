#pragma once
// Keeps the log lines written while it lives, so a test can look for a message.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Forgets the lines kept so far.
    void Clear();
    std::vector<std::string> Lines() const;
    // How many lines contain `text`.
    size_t Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    std::string Dump() const;

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};
