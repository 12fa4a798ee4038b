/*
 * Builds the ordered list of locales the player wants, from environment variables on the desktop
 * or from the browser's language list under Emscripten. Both sources go through AddList, which
 * splits the list and drops the items NormalizedLocale cannot read. Order is kept and duplicates
 * are not removed, so the first entry is the most wanted.
 */
#include "engine/i18n/PreferredLanguages.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
void AddList(std::vector<std::string>& out, const std::string& list, char separator) {
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, separator);)
        if (std::string name = NormalizedLocale(item); !name.empty()) out.push_back(name);
}

#ifdef __EMSCRIPTEN__
// The string is allocated on the heap on the JavaScript side, so the caller has to free it.
EM_JS(char*, BrowserLanguages, (), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return allocateUTF8(list.join(","));
});
#else
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
#endif
}  // namespace

std::string NormalizedLocale(const std::string& name) {
    std::string out;
    // Cutting at the first '.' or '@' drops encoding and modifier. One other unexpected character
    // rejects the whole name instead of being skipped.
    for (char c : name.substr(0, name.find_first_of(".@"))) {
        if (c == '-') c = '_';
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '_') return {};
        out += c;
    }
    // The language in lower case, the country in upper case, as the catalogues are named.
    size_t underscore = out.find('_');
    // Without an underscore the position is npos, so the whole name is lowered: "PT" gives "pt",
    // while "DE-at" gives "de_AT".
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(i < underscore ? std::tolower(static_cast<unsigned char>(out[i]))
                                                  : std::toupper(static_cast<unsigned char>(out[i])));
    return out;
}

std::vector<std::string> PreferredLanguages(const LocaleVariables& variables) {
    std::string locale = !variables.lcAll.empty() ? variables.lcAll
                         : !variables.lcMessages.empty() ? variables.lcMessages
                                                         : variables.lang;
    std::vector<std::string> out;
    // This returns before LANGUAGE is looked at, so a "C.UTF-8" locale gives an empty list even
    // when LANGUAGE is set.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return out;
    AddList(out, variables.language, ':');
    AddList(out, locale, ':');
    return out;
}

std::vector<std::string> PreferredLanguages() {
#ifdef __EMSCRIPTEN__
    char* raw = BrowserLanguages();
    std::vector<std::string> out;
    AddList(out, raw, ',');
    free(raw);
    return out;
#else
    return PreferredLanguages({Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")});
#endif
}

}  // namespace engine
