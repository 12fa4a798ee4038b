// The grown-up texts in the parent's language: reading the catalogues msgfmt compiles, choosing one
// from the locale, the texts of the consent card and the popups shown in it, the numbers kept, and
// the content checker refusing a translation too long for its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/i18n/Catalog.h"
#include "engine/i18n/PreferredLanguages.h"
#include "engine/i18n/Translator.h"
#include "engine/ui/Text.h"
#include "sdk/consent/ConsentCard.h"
#include "tests/frame/GameProcess.h"
#include "tests/i18n/MoFile.h"

namespace fs = std::filesystem;

namespace {
// Compared as a whole with what `Translator::Available` finds, so the order counts and a new
// language in the content folder needs an entry here. The first entry is also the reference for
// the coverage test.
const std::vector<std::string> kShipped = {"de", "es", "fr", "it", "pl", "pt_BR"};

// Failures are noted with EXPECT, because ASSERT cannot be used in a function that returns a
// value. An unreadable catalogue comes back empty, and the calling test goes on and fails on its
// texts.
engine::Catalog Shipped(const std::string& language) {
    std::string bytes, error;
    EXPECT_TRUE(engine::ReadTextFile(fs::path(DENTIST_CONTENT_DIR) / engine::Translator::CatalogPath(language), bytes));
    std::optional<engine::Catalog> catalog = engine::Catalog::Parse(bytes, error);
    EXPECT_TRUE(catalog) << language << ": " << error;
    return catalog ? *catalog : engine::Catalog{};
}

// The texts a world shows, while a language is in force.
class InLanguage : public ::testing::Test {
protected:
    InLanguage() { engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR); }
    // The translator is shared by the whole process, so the empty language is put back for the
    // tests that run afterwards.
    ~InLanguage() override {
        std::string error;
        engine::Translator::Get().Use(DENTIST_CONTENT_DIR, "", error);
    }
    void Use(const std::string& language) {
        std::string error;
        // An ASSERT in a helper leaves the helper, not the test that called it. After a failure
        // here the test goes on in the language that was in force.
        ASSERT_TRUE(engine::Translator::Get().Use(DENTIST_CONTENT_DIR, language, error)) << error;
    }
    // Every text below `top`.
    static std::vector<std::string> Texts(engine::GameObject& top) {
        std::vector<std::string> texts;
        for (engine::Text* text : top.GetComponentsInChildren<engine::Text>(true)) texts.push_back(text->text());
        return texts;
    }
    // Compares whole texts, not parts, so "Ad" is not found inside a longer label.
    static bool Shows(engine::GameObject& top, const std::string& text) {
        std::vector<std::string> texts = Texts(top);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    engine::World world_;
};
}  // namespace

TEST(CatalogTest, ReadsWhatMsgfmtCompiledAndLeavesOtherTextsAsWritten) {
    engine::Catalog german = Shipped("de");
    EXPECT_EQ(german.Translate("Go home?"), "Zurück zum Start?");
    EXPECT_EQ(german.Translate("Agree"), "Zustimmen");
    EXPECT_EQ(german.Translate("+10"), "+10");
    EXPECT_EQ(german.entries().count(""), 0u);  // the header is no text
}

TEST(CatalogTest, ReadsEitherByteOrderAndRefusesAFileCutShortOrOfAnotherKind) {
    // The same single entry is written in both byte orders and must read the same.
    for (bool bigEndian : {false, true}) {
        std::string error;
        auto catalog = engine::Catalog::Parse(test::MoFile({{"No ads", "Keine Werbung"}}, bigEndian), error);
        ASSERT_TRUE(catalog) << error;
        EXPECT_EQ(catalog->Translate("No ads"), "Keine Werbung");
    }
    std::string whole = test::MoFile({{"No ads", "Keine Werbung"}});
    struct Case {
        std::string bytes, error;
    };
    // `MoFile` adds the header entry, which sorts first as entry 0, so "No ads" is entry 1. Twelve
    // bytes hold three of the header's seven words. Cutting three bytes from the end takes the
    // last letters and the closing zero of "Keine Werbung", so the tables are whole and only entry
    // 1 runs past the end.
    const Case cases[] = {
        {"", "not a gettext MO file"},
        {"<html>not a catalogue</html>", "not a gettext MO file"},
        {whole.substr(0, 12), "the MO file's header is cut short"},
        {whole.substr(0, whole.size() - 3), "the MO file is cut short at entry 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::Catalog::Parse(c.bytes, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(TranslatorTest, ChoosesTheLanguageThePlayerReadsAmongTheShippedOnesElseEnglish) {
    struct Case {
        std::vector<std::string> preferred;
        std::string chosen;
    };
    // An empty choice means the English texts as written. A language matches across countries, as
    // pt_PT takes pt_BR, and the player's order decides. English ends the search: {"en_GB", "de"}
    // gives "", not German, although German is shipped.
    const Case cases[] = {
        {{"de_DE"}, "de"},        {{"de_AT"}, "de"},          {{"pt_BR"}, "pt_BR"},
        {{"pt_PT"}, "pt_BR"},     {{"pt"}, "pt_BR"},          {{"ja_JP", "it_IT"}, "it"},
        {{"fr_CA", "de"}, "fr"},  {{"en_GB", "de"}, ""},      {{"ja_JP"}, ""},
        {{}, ""},
    };
    EXPECT_EQ(engine::Translator::Available(DENTIST_CONTENT_DIR), kShipped);
    for (const Case& c : cases)
        EXPECT_EQ(engine::Translator::Choose(c.preferred, kShipped), c.chosen) << ::testing::PrintToString(c.preferred);
}

TEST(TranslatorTest, ReadsTheLocaleVariablesAsGettextDoes) {
    struct Case {
        engine::LocaleVariables variables;
        std::vector<std::string> preferred;
    };
    // The first field is a list tried before the locale itself: "pl:de" with en_US gives pl, de,
    // en_US. The second and third fields outrank the fourth. The encoding after the dot and the
    // part after @ are dropped, and "pt-br" is brought to the form pt_BR that the catalogues are
    // named by.
    const Case cases[] = {
        {{"", "", "", "de_DE.UTF-8"}, {"de_DE"}},
        {{"", "fr_FR.UTF-8", "", "de_DE.UTF-8"}, {"fr_FR"}},
        {{"", "", "it_IT@euro", "de_DE.UTF-8"}, {"it_IT"}},
        {{"pl:de", "", "", "en_US.UTF-8"}, {"pl", "de", "en_US"}},
        {{"de", "", "", "C.UTF-8"}, {}},  // the C locale translates nothing, LANGUAGE or not
        {{"de", "", "", "POSIX"}, {}},
        {{"de", "", "", ""}, {}},
        {{"", "", "", "pt-br"}, {"pt_BR"}},
        {{"de;rm -rf:fr", "", "", "es_ES"}, {"fr", "es_ES"}},  // a name that is no locale is passed over
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::PreferredLanguages(c.variables), c.preferred) << c.variables.language << " / " << c.variables.lang;
}

TEST(TranslationCoverageTest, EveryLanguageTranslatesTheSameTextsKeepingTheirNumbersAndPlaceholders) {
    engine::Catalog first = Shipped(kShipped.front());
    // Guards the loops below: with an empty reference catalogue they would compare nothing and
    // pass.
    ASSERT_GT(first.entries().size(), 15u);
    // A run of digits counts as one number, and {} is a placeholder.
    const std::regex numbers("[0-9]+|\\{\\}");
    auto numbersOf = [&](const std::string& text) {
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), numbers); it != std::sregex_iterator(); ++it)
            found.push_back(it->str());
        // Sorted, because a translation may put its numbers in another order. What counts is that
        // the same ones are there, as often as in the English.
        std::sort(found.begin(), found.end());
        return found;
    };
    for (const std::string& language : kShipped) {
        SCOPED_TRACE(language);
        engine::Catalog catalog = Shipped(language);
        // Equal sizes, together with finding each of the first catalogue's texts below, mean that
        // both hold the same set of texts.
        EXPECT_EQ(catalog.entries().size(), first.entries().size());
        for (const auto& [english, translated] : first.entries()) {
            auto it = catalog.entries().find(english);
            // Must end the test on a miss, because `it` is dereferenced on the next line.
            ASSERT_NE(it, catalog.entries().end()) << english;
            EXPECT_FALSE(it->second.empty()) << english;
            EXPECT_EQ(numbersOf(it->second), numbersOf(english)) << english << " -> " << it->second;
        }
    }
}

TEST_F(InLanguage, TheConsentCardAsksInTheChosenLanguageAndItsSumStaysASum) {
    Use("fr");
    sdk::ConsentCard* card = sdk::ConsentCard::Open(world_, [](bool) {});
    for (const char* text : {"Pour un adulte", "Accepter", "Pas de publicité"}) EXPECT_TRUE(Shows(card->gameObject(), text)) << text;
    std::vector<std::string> texts = Texts(card->gameObject());
    // Looks for two single digits, as in "3 + 4 = ?", and wants exactly one such text, so the sum
    // was neither translated away nor shown twice.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return std::regex_match(t, std::regex("[0-9] \\+ [0-9] = \\?")); }),
              1);
    world_.Destroy(&card->gameObject());

    // The same card opened again with no language must be back in English, so the French texts are
    // not kept from the first one.
    Use("");
    card = sdk::ConsentCard::Open(world_, [](bool) {});
    EXPECT_TRUE(Shows(card->gameObject(), "For a grown-up"));
    EXPECT_TRUE(Shows(card->gameObject(), "Agree"));
    world_.Destroy(&card->gameObject());
}

TEST_F(InLanguage, APopupFromContentShowsItsTextTranslatedAndAMarkAsWritten) {
    Use("pl");
    const engine::Prefab* warning = engine::Resources::Get().Load<engine::Prefab>("Popups/WarningPopup");
    const engine::Prefab* reward = engine::Resources::Get().Load<engine::Prefab>("Screens/EndGameUI");
    // Both prefabs are dereferenced below, so a failed load has to end the test here.
    ASSERT_TRUE(warning && reward);
    engine::GameObject* popup = engine::ContentLoader::Instantiate(*warning);
    engine::GameObject* screen = engine::ContentLoader::Instantiate(*reward);
    EXPECT_TRUE(Shows(*popup, "Wrócić na start?"));
    EXPECT_TRUE(Shows(*screen, "Ad"));  // "translate": false
    // The Polish word must be missing as well, so the mark is shown as written and not in both
    // forms.
    EXPECT_FALSE(Shows(*screen, "Reklama"));
    world_.Destroy(popup);
    world_.Destroy(screen);
}

TEST(TextFitCheckTest, TheCheckerRefusesATranslationTooLongForItsBoxNamingTheLanguageAndTheText) {
    fs::path copy = test::TempDir("text_fit_content");
    fs::copy(DENTIST_CONTENT_DIR, copy, fs::copy_options::recursive);
    std::string log;
    // The unchanged copy has to pass first, so the refusal further down can only come from the new
    // catalogue.
    ASSERT_EQ(test::RunGame("--check-content --content-dir " + copy.string(), &log), 0) << log;

    // Replaces the whole Italian catalogue with two entries, one too long and one that fits.
    // Binary mode keeps the bytes as they are on each platform, and the temporary stream closes at
    // the end of the statement, before the game reads the file.
    std::ofstream(copy / engine::Translator::CatalogPath("it"), std::ios::binary)
        << test::MoFile({{"Go home?", "Vuoi davvero tornare alla schermata iniziale?"}, {"Agree", "Acconsento"}});
    EXPECT_EQ(test::RunGame("--check-content --content-dir " + copy.string(), &log), 1) << log;
    // The message is matched up to "needs", leaving the measured size open.
    EXPECT_NE(log.find("prefabs/Popups/WarningPopup.json: Panel/Question: the it text "
                       "\"Vuoi davvero tornare alla schermata iniziale?\" (for \"Go home?\") does not fit its box: needs"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Acconsento"), std::string::npos) << log;  // it fits
    fs::remove_all(copy);
}
