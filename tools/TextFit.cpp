/*
 * Measures translated texts against the boxes that show them and reports the ones that would spill
 * over or have a word split. CheckTranslatedTexts loads the language catalogs once, then hands a
 * Checker the scenes, the prefabs and the cards built in code, each after its canvas is fitted to
 * the reference resolution, since the boxes' sizes are read from that layout. For each text box
 * the Checker looks its English text up in each catalog, fills in the placeholder and lays the
 * result out with the box's own font and settings. Problems gather in the caller's error list.
 */
#include "tools/TextFit.h"

#include <sstream>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/i18n/Catalog.h"
#include "engine/i18n/Translator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/CardCanvas.h"
#include "sdk/ads/AdCard.h"
#include "sdk/consent/ConsentCard.h"
#include "tools/ContentChecker.h"
#include "tools/TouchLayout.h"

namespace tools {

namespace {
// Texts the code writes into a box at run time, by the box's object name where it is built.
struct CodeText {
    // Must equal the `where` given to Checker::Check, ".json" included for a prefab; an entry that
    // differs matches no box and is skipped silently.
    const char* where;  // the file or card that builds the box
    const char* object;
    const char* english;
    const char* value;  // in place of "{}"
};
// Each entry is tried on every translated box of that name in that place, so the rewarded texts
// are measured on the plain ad card too. The fit is judged with the sample value given here: a
// longer value at run time needs a longer sample.
constexpr CodeText kCodeTexts[] = {
    {"prefabs/Screens/Toast.json", "Message", "no ads available!", ""},
    {"ad card", "Status", "Close in {}", "3"},
    {"ad card", "Status", "Reward in {}", "5"},
    {"ad card", "Status", "Reward granted", ""},
};

struct Language {
    std::string name;
    engine::Catalog catalog;
};

// Writes a line break as \n, so that a message about a text of several lines stays on one line.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

// The room `text` needs over its box's, or empty when it fits.
std::string Overflow(const engine::Text& box, const engine::Rect& rect, const std::string& text) {
    const engine::Font* font = box.ResolvedFont();
    // Without a font nothing can be measured, and the text counts as fitting.
    if (!font) return {};
    engine::TextLayout::Settings settings{box.fontSize(), box.alignment(), box.wrap(), box.lineSpacing()};
    engine::TextLayout layout = engine::TextLayout::Build(*font, text, rect, settings);
    constexpr float kSlack = 0.5f;
    std::ostringstream why;
    // Sizes print as whole numbers, after a slack of half a unit: in a box 200 wide, 200.4 passes
    // and 200.6 is reported as 201.
    why.precision(0);
    why << std::fixed;
    if (layout.size.x > rect.width + kSlack || layout.size.y > rect.height + kSlack)
        why << "needs " << layout.size.x << " x " << layout.size.y << ", has " << rect.width << " x " << rect.height;
    // Wrapping breaks a word wider than the box between letters.
    engine::TextLayout::Settings oneLine = settings;
    // A broken word can leave the wrapped layout inside the box, so each word is measured alone on
    // one line. The tellp test keeps the first problem found: a word is named only if the whole
    // text fitted.
    oneLine.wrap = false;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        float width = engine::TextLayout::Build(*font, word, rect, oneLine).size.x;
        if (width > rect.width + kSlack && why.tellp() == 0)
            why << "the word " << Quoted(word) << " needs " << width << " wide, has " << rect.width;
    }
    return why.str();
}

// Owns the catalogs but only refers to the error list, which must outlive it.
class Checker {
public:
    Checker(std::vector<Language> languages, std::vector<std::string>& errors)
        : languages_(std::move(languages)), errors_(errors) {}

    // Every text below `top`; `where` names the file or card for messages and the code's texts.
    void Check(engine::GameObject& top, const std::string& where) {
        for (engine::Text* box : top.GetComponentsInChildren<engine::Text>(true)) {
            auto* rt = box->gameObject().GetComponent<engine::RectTransform>();
            // A box with translation off is skipped altogether, its entries in kCodeTexts
            // included.
            if (!rt || !box->translate()) continue;
            engine::Rect rect = rt->rect();
            std::string place = where + ": " + PathBelow(top.transform(), box->transform());
            CheckText(*box, rect, place, box->text(), "");
            for (const CodeText& code : kCodeTexts)
                if (where == code.where && box->gameObject().name == code.object) CheckText(*box, rect, place, code.english, code.value);
        }
    }

private:
    void CheckText(const engine::Text& box, const engine::Rect& rect, const std::string& place, const std::string& english,
                   const std::string& value) {
        for (const Language& language : languages_) {
            auto it = language.catalog.entries().find(english);
            // An absent or empty translation is not an error here; there is nothing to measure.
            if (it == language.catalog.entries().end() || it->second.empty()) continue;
            std::string shown = it->second;
            // The lookup above uses the English with its braces, and the value goes in afterwards:
            // "Close in {}" is the key, and the translation is measured with 3 in place of its
            // first "{}". An empty value just removes the braces.
            if (size_t at = shown.find("{}"); at != std::string::npos) shown.replace(at, 2, value);
            std::string why = Overflow(box, rect, shown);
            if (!why.empty())
                errors_.push_back(place + ": the " + language.name + " text " + Quoted(shown) +
                                  " (for " + Quoted(english) + ") does not fit its box: " + why);
        }
    }

    std::vector<Language> languages_;
    std::vector<std::string>& errors_;
};

// A catalog that can't be read or parsed adds one error and is left out; the other languages are
// still checked.
std::vector<Language> LoadLanguages(std::vector<std::string>& errors) {
    const std::filesystem::path& root = engine::Resources::Get().ContentRoot();
    std::vector<Language> languages;
    for (const std::string& name : engine::Translator::Available(root)) {
        std::string bytes, why;
        std::filesystem::path file = engine::Translator::CatalogPath(name);
        std::optional<engine::Catalog> catalog;
        if (engine::ReadTextFile(root / file, bytes, &why)) catalog = engine::Catalog::Parse(bytes, why);
        if (catalog) languages.push_back({name, std::move(*catalog)});
        else errors.push_back(file.string() + ": " + why);
    }
    return languages;
}
}  // namespace

void CheckTranslatedTexts(engine::World& world, std::vector<std::string>& errors) {
    Checker checker(LoadLanguages(errors), errors);
    constexpr engine::Vec2 kReference = engine::Canvas::kReferenceResolution;
    for (const std::string& scene : engine::ProjectSettings::Get().scenes) {
        std::vector<std::string> ignored;  // the loading checks report these
        engine::ContentLoader::CheckScene(world, scene, ignored, [&](const std::vector<engine::GameObject*>& roots) {
            for (engine::GameObject* root : roots) {
                for (engine::Canvas* canvas : root->GetComponentsInChildren<engine::Canvas>(true)) canvas->FitTo(kReference);
                checker.Check(*root, "scenes/" + scene + ".json");
            }
        });
    }
    // Prefabs as they are shown: on a canvas of the reference size.
    engine::GameObject* stage = sdk::CardCanvas::NewCanvas(world, "TextFit", 0);
    stage->GetComponent<engine::Canvas>()->FitTo(kReference);
    for (const std::string& path : ContentFilesBelow(engine::Resources::Get().ContentRoot(), "prefabs", ".json")) {
        // The listed path starts with "prefabs/" and has no extension, while Load takes it without
        // the folder: "prefabs/Screens/Toast" becomes "Screens/Toast".
        const engine::Prefab* prefab = engine::Resources::Get().Load<engine::Prefab>(path.substr(std::string("prefabs/").size()));
        std::vector<std::string> ignored;
        engine::GameObject* obj = prefab ? engine::ContentLoader::Instantiate(*prefab, &stage->transform(), ignored) : nullptr;
        // A prefab that gives no object is passed over without a message from this check.
        if (!obj) continue;
        checker.Check(*obj, path + ".json");
        world.Destroy(obj);
    }
    world.Destroy(stage);

    // The services' cards, built in code.
    sdk::ConsentCard* consent = sdk::ConsentCard::Open(world, [](bool) {});
    consent->gameObject().GetComponent<engine::Canvas>()->FitTo(kReference);
    checker.Check(consent->gameObject(), "consent card");
    world.Destroy(&consent->gameObject());
    // Opens the four combinations in turn, each destroyed before the next; a text too long in
    // several of them is reported once for each.
    for (bool rewarded : {false, true}) {
        for (bool personalised : {false, true}) {
            sdk::AdCard* ad = sdk::AdCard::Open(world, {rewarded, personalised, {}, {}, {}});
            ad->gameObject().GetComponent<engine::Canvas>()->FitTo(kReference);
            checker.Check(ad->gameObject(), "ad card");
            world.Destroy(&ad->gameObject());
        }
    }
    world.Step(0);
}

}  // namespace tools
