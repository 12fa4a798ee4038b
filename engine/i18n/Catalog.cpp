/*
 * Parses the bytes of a gettext MO file into a map from English text to translation, then answers
 * lookups from that map. Parse settles the byte order from the first word, reads the header's
 * count and table offsets, and copies each pair of strings out, so the catalog does not depend on
 * the input bytes afterwards. A read outside the bytes yields nullopt, which Parse turns into an
 * error instead of a partial catalog.
 */
#include "engine/i18n/Catalog.h"

#include <cstdint>

namespace engine {

namespace {
constexpr uint32_t kMagic = 0x950412de;

// The file's 32-bit words, in whichever byte order it was written.
struct Words {
    std::string_view bytes;
    bool swapped = false;

    std::optional<uint32_t> At(size_t offset) const {
        // The offset is compared first because the subtraction is unsigned and would wrap for an
        // offset past the end.
        if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
        auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])); };
        return swapped ? b(3) | b(2) << 8 | b(1) << 16 | b(0) << 24 : b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
    }
    // The string of entry `index` of the table at `table` (length, offset pairs).
    std::optional<std::string_view> String(uint32_t table, uint32_t index) const {
        auto length = At(table + size_t{index} * 8), offset = At(table + size_t{index} * 8 + 4);
        if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length) return std::nullopt;
        return bytes.substr(*offset, *length);
    }
};
}  // namespace

std::optional<Catalog> Catalog::Parse(std::string_view bytes, std::string& error) {
    Words words{bytes};
    auto magic = words.At(0);
    // Bytes 95 04 12 de read as 0xde120495 at first; read again with `swapped` set they match, and
    // every later word uses that order.
    if (magic && *magic != kMagic) {
        words.swapped = true;
        magic = words.At(0);
    }
    if (!magic || *magic != kMagic) {
        error = "not a gettext MO file";
        return std::nullopt;
    }
    auto count = words.At(8), originals = words.At(12), translations = words.At(16);
    if (!count || !originals || !translations) {
        error = "the MO file's header is cut short";
        return std::nullopt;
    }
    Catalog catalog;
    for (uint32_t i = 0; i < *count; ++i) {
        auto english = words.String(*originals, i), translated = words.String(*translations, i);
        if (!english || !translated) {
            error = "the MO file is cut short at entry " + std::to_string(i);
            return std::nullopt;
        }
        if (english->empty()) continue;  // the header
        // A plural entry holds its forms after NULs; the texts here have one form.
        catalog.entries_.emplace(std::string(english->substr(0, english->find('\0'))),
                                 std::string(translated->substr(0, translated->find('\0'))));
    }
    return catalog;
}

// An entry whose translation is empty counts as untranslated and gives back the English text.
std::string Catalog::Translate(const std::string& english) const {
    auto it = entries_.find(english);
    return it == entries_.end() || it->second.empty() ? english : it->second;
}

}  // namespace engine
