// libFuzzer over the content loaders, the checker and the game (built with clang by
// scripts/fuzz-content). An input is a content file's path, a newline, and the text to put there;
// an input naming no shipped file is passed over.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/resilience/FuzzContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzContent* content = [] {
        // A game run logs dozens of lines; the fuzzer's own output is what matters here.
        spdlog::set_level(spdlog::level::off);
        auto* c = new FuzzContent(DENTIST_CONTENT_DIR);
        if (!c->error().empty()) {
            std::fprintf(stderr, "the shipped content does not load: %s\n", c->error().c_str());
            std::abort();
        }
        return c;
    }();
    static int tries = 0;
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t newline = input.find('\n');
    if (newline == std::string::npos) return 0;
    std::string file = input.substr(0, newline);
    if (!std::binary_search(content->files().begin(), content->files().end(), file)) return 0;
    FuzzContent::Outcome outcome = content->Try(file, input.substr(newline + 1), tries++);
    if (outcome.problem.empty() && (outcome.gameExit != 0 || !outcome.finished)) {
        std::fprintf(stderr, "the checker passed %s but the bot did not finish (exit %d)\n", file.c_str(), outcome.gameExit);
        std::abort();
    }
    return 0;
}
