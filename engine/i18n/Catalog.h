#pragma once
// The translations of one language, read from a gettext MO file (what msgfmt compiles a PO file
// to): each English text with its translation. A text it has no translation for reads as itself.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Catalog {
public:
    // Empty, with `error` set, when `bytes` is no MO file or is cut short.
    static std::optional<Catalog> Parse(std::string_view bytes, std::string& error);

    std::string Translate(const std::string& english) const;
    // English text to translation, without the file's header entry.
    const std::unordered_map<std::string, std::string>& entries() const { return entries_; }

private:
    std::unordered_map<std::string, std::string> entries_;
};

}  // namespace engine
