#pragma once
// Writes a gettext MO file as msgfmt does (header entry first, entries sorted), in either byte order,
// for tests that need a catalogue msgfmt did not make.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace test {

inline std::string MoFile(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
    entries.insert(entries.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    std::sort(entries.begin(), entries.end());
    std::string out;
    auto word = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
    };
    const uint32_t n = static_cast<uint32_t>(entries.size());
    const uint32_t originals = 28, translations = originals + 8 * n;
    uint32_t text = translations + 8 * n;
    word(0x950412de), word(0), word(n), word(originals), word(translations), word(0), word(0);
    std::string strings;
    for (int table = 0; table < 2; ++table)
        for (const auto& [english, translated] : entries) {
            const std::string& s = table == 0 ? english : translated;
            word(static_cast<uint32_t>(s.size())), word(text + static_cast<uint32_t>(strings.size()));
            strings += s + '\0';
        }
    return out + strings;
}

}  // namespace test
