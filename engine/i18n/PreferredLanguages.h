#pragma once
// The languages the player would read, most wanted first, as "de_AT" or "pt": on the desktop from
// the locale variables as gettext reads them, in the browser from the browser's languages.
#include <string>
#include <vector>

namespace engine {

struct LocaleVariables {
    std::string language, lcAll, lcMessages, lang;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
};

// The locale in force is the first set of LC_ALL, LC_MESSAGES and LANG; when it is "C" or "POSIX"
// (or none is set) nothing is translated, else LANGUAGE's list (colon-separated) comes first.
std::vector<std::string> PreferredLanguages(const LocaleVariables& variables);
// The same list for the process (the browser's languages on the web).
std::vector<std::string> PreferredLanguages();
// "de_DE.UTF-8@euro" and "de-DE" read "de_DE"; empty for nothing readable.
std::string NormalizedLocale(const std::string& name);

}  // namespace engine
