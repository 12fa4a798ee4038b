#pragma once
// The language the grown-up texts are shown in (the consent card, the leave warning, the rating
// popup, the grown-up check, the ad cards): chosen once at start from the player's preferred
// languages among those the content has a catalogue for, English as written otherwise. The child's
// side has no words to translate.
//
//     label->SetText(engine::Tr("No ads"));   // xgettext finds such calls with --keyword=Tr
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/i18n/Catalog.h"

namespace engine {

class Translator {
public:
    static Translator& Get();

    // Where the catalogue of `language` lies below the content folder.
    static std::filesystem::path CatalogPath(const std::string& language);
    // The languages the content folder has catalogues for, sorted.
    static std::vector<std::string> Available(const std::filesystem::path& contentRoot);
    // The best of `available` for `preferred` (most wanted first, as "de_AT" or "pt"): the same
    // language and country, else the language alone, else the language in another country; empty
    // (English) when none is there.
    static std::string Choose(const std::vector<std::string>& preferred, const std::vector<std::string>& available);

    // Reads the catalogue of `language` ("" for English); false, staying English, with `error` set
    // when it cannot be read.
    bool Use(const std::filesystem::path& contentRoot, const std::string& language, std::string& error);
    const std::string& language() const { return language_; }
    std::string Translate(const std::string& english) const;

private:
    std::string language_;
    std::optional<Catalog> catalog_;
};

// The text in the chosen language.
inline std::string Tr(const std::string& english) { return Translator::Get().Translate(english); }
// The same with `value` (a number of seconds...) in place of the text's "{}".
std::string Tr(const std::string& english, const std::string& value);

}  // namespace engine
