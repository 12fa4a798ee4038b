// The content checker's rules for small fingers, on changed copies of the shipped content: each
// change a level designer could make by accident is refused with the file and the path inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {
using Json = nlohmann::json;

using Change = std::function<void(Json&)>;

// A change to one content file of the copy, named by its path in the content folder.
std::function<void(const fs::path&)> Edit(const std::string& file, Change change) {
    return [file, change](const fs::path& content) {
        Json j = Json::parse(std::ifstream(content / file));
        change(j);
        std::ofstream(content / file) << j.dump(2);
    };
}

Json& Component(Json& node, const std::string& type) {
    for (Json& c : node["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no " + type);
}

Json& Child(Json& node, const std::string& name) {
    for (Json& c : node["children"])
        if (c.value("name", "") == name) return c;
    throw std::runtime_error("no child " + name);
}
}  // namespace

TEST(TouchAreaCheckTest, TheCheckRefusesTouchAreasTooSmallForAChildNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& content)> change;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"an instrument's touch box shrunk to its picture",
         Edit("prefabs/Instruments/Tartar.json",
              [](Json& tartar) { Component(tartar, "BoxCollider2D")["size"] = {1.26, 1.85}; }),  // its sensor at the tip adds nothing across the middle
         {"prefabs/Instruments/Tartar.json: (top): touch area 242 x 355 px is 1.00 x 1.00 times its picture (242 x 355 px)",
          "at least 1.5 times its picture in each direction"}},
        {"a round touch area moved up off its picture's middle, its bounding box still round the picture",
         Edit("prefabs/Instruments/Cotton.json", [](Json& cotton) { Component(cotton, "CircleCollider2D")["offset"] = {0, 0.25}; }),
         {"prefabs/Instruments/Cotton.json: (top): touch area 280 x 296 px is 1.46 x 1.97 times its picture (192 x 150 px)",
          "prefabs/Instruments/Cotton.json: (top): touch area circle (540, 912) r 148 px + circle (540, 960) r 61 px leaves part of its picture"}},
        {"a bought brush design drawn off its touch box",
         Edit("sprites/pivots.json", [](Json& pivots) { pivots["ui/brush_world_2"] = {0.9, 0.2}; }),
         {"prefabs/Instruments/ToothBrush.json: (top) (look ui/brush_world_2): touch area", "covers all of its picture"}},
        {"a popup's button moved into the bottom 5 %",
         Edit("prefabs/Popups/WarningPopup.json",
              [](Json& popup) { Component(Child(Child(popup, "Panel"), "Yes"), "RectTransform")["anchoredPosition"] = {-180, -850}; }),
         {"prefabs/Popups/WarningPopup.json: Panel/Yes: touch area reaches down to y = 1845 px",
          "bottom 5 % of the screen (y > 1824)"}},
        {"two home cards 10 px apart",
         Edit("prefabs/Screens/CharacterCards.json", [](Json& cards) { Component(cards, "ChildGrid")["_spacing"] = {10, 0}; }),
         {"scenes/game.json: Home/CharacterCards/CharacterCard: touch area is 10 px from scenes/game.json: "
          "Home/CharacterCards/CharacterCard's; neighbouring touch areas are at least 40 px apart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path copy = test::TempDir("touch_content");
        fs::copy(DENTIST_CONTENT_DIR, copy, fs::copy_options::recursive);
        c.change(copy);
        std::string log;
        EXPECT_EQ(test::RunGame("--check-content --content-dir " + copy.string(), &log), 1) << log;
        for (const std::string& line : c.says) EXPECT_NE(log.find(line), std::string::npos) << log;
        fs::remove_all(copy);
    }
}

TEST(TouchAreaCheckTest, TheTouchReportListsEveryScreenWithItsBoxesCirclesAndGaps) {
    std::string log;
    ASSERT_EQ(test::RunGame("--touch-report", &log), 0) << log;
    for (const char* line : {"\nhome\n", "\nreward\n", "\npopup SettingPopup\n", "\npopup GrownUpCheck (for grown-ups)\n",
                             "\ntreatment Yellow, SurgeryStage\n", "  Home/Play  drawn (390, 1430) 300 x 300 px  touch (390, 1430) 300 x 300 px  gap ",
                             "  prefabs/Instruments/Cotton.json  drawn (444, 885) 192 x 150 px  touch circle (540, 960) r 148 px + circle (540, 960) r 61 px\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_NE(log.find("content files checked, 0 problems"), std::string::npos) << log;
}
