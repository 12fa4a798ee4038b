/*
 * Finds which catalogues lie under the content folder, picks the one that best suits the player's
 * wishes, loads it and translates through it. Available and Choose only compute, so their results
 * have to be passed on: Available's list to Choose, and Choose's answer to Use. Use alone changes
 * the shared Translator, and without a loaded catalogue every text comes back in English.
 */
#include "engine/i18n/Translator.h"

#include <algorithm>

#include "engine/data/Resources.h"

namespace engine {

namespace {
std::string LanguageOf(const std::string& locale) { return locale.substr(0, locale.find('_')); }
}  // namespace

Translator& Translator::Get() {
    static Translator translator;
    return translator;
}

std::filesystem::path Translator::CatalogPath(const std::string& language) {
    return std::filesystem::path("locale") / language / "LC_MESSAGES" / "dentist.mo";
}

std::vector<std::string> Translator::Available(const std::filesystem::path& contentRoot) {
    std::vector<std::string> languages;
    std::error_code ec;
    // With the error code overload, a missing locale folder gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(contentRoot / "locale", ec)) {
        std::string language = entry.path().filename().string();
        if (std::filesystem::is_regular_file(contentRoot / CatalogPath(language), ec)) languages.push_back(language);
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::string Translator::Choose(const std::vector<std::string>& preferred, const std::vector<std::string>& available) {
    auto has = [&](const std::string& language) {
        return std::find(available.begin(), available.end(), language) != available.end();
    };
    // Each wish is tried in full before the next. With "de_DE" and "fr" available, "de_AT" then
    // "fr" gives "de_DE" through the last loop; "en_GB" then "fr" gives English.
    for (const std::string& wanted : preferred) {
        // English is what the texts are written in: wanting it ends the search.
        if (LanguageOf(wanted) == "en") return {};
        if (has(wanted)) return wanted;
        if (has(LanguageOf(wanted))) return LanguageOf(wanted);
        for (const std::string& language : available)
            if (LanguageOf(language) == LanguageOf(wanted)) return language;
    }
    return {};
}

bool Translator::Use(const std::filesystem::path& contentRoot, const std::string& language, std::string& error) {
    // The old language is dropped first, so that each failure below leaves the translator in
    // English, not in the previous language.
    language_.clear();
    catalog_.reset();
    if (language.empty()) return true;
    std::string bytes, why;
    std::filesystem::path file = CatalogPath(language);
    if (!ReadTextFile(contentRoot / file, bytes, &why)) {
        error = file.string() + ": " + why;
        return false;
    }
    std::optional<Catalog> catalog = Catalog::Parse(bytes, why);
    if (!catalog) {
        error = file.string() + ": " + why;
        return false;
    }
    language_ = language;
    catalog_ = std::move(catalog);
    return true;
}

std::string Translator::Translate(const std::string& english) const {
    return catalog_ ? catalog_->Translate(english) : english;
}

std::string Tr(const std::string& english, const std::string& value) {
    // The lookup comes before the insertion because the catalogue's key contains the "{}" itself.
    // Only the first "{}" is replaced.
    std::string text = Tr(english);
    if (size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace engine
