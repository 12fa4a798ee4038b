// The content checker's rules for small fingers, on changed copies of the shipped content: each
// change a level designer could make by accident is refused with the file and the path inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "tools/TouchRules.h"

namespace fs = std::filesystem;

namespace {
using Json = nlohmann::json;

using Change = std::function<void(Json&)>;

// A change to one content file of the copy, named by its path in the content folder.
std::function<void(const fs::path&)> Edit(const std::string& file, Change change) {
    // Both arguments are captured by value, because the returned function sits in the case table
    // and runs later, on whichever copy of the content the test hands it.
    return [file, change](const fs::path& content) {
        // The input stream is a temporary that closes at the end of this statement, before the
        // same path is opened for writing and emptied. A missing or malformed file makes the parse
        // throw, so the case cannot go on with unchanged content.
        Json j = Json::parse(std::ifstream(content / file));
        change(j);
        std::ofstream(content / file) << j.dump(2);
    };
}

// Returns a reference into `node`, so an assignment through it changes the document that `Edit`
// writes back. The first component of the type wins.
Json& Component(Json& node, const std::string& type) {
    for (Json& c : node["components"])
        if (c["type"] == type) return c;
    // A component that is not there must stop the test: going on would write the file back without
    // the change the case is about.
    throw std::runtime_error("no " + type);
}

// Takes a corner and a size but stores edges: Box(100, 900, 150, 300) becomes left 100, top 900,
// right 250, bottom 1200.
tools::TouchBox Box(float left, float top, float width, float height) { return {left, top, left + width, top + height}; }

// A button a child uses, or an instrument, touched in the box `touch`, drawn at `drawn`.
tools::Touchable Thing(const char* path, tools::TouchBox touch, bool instrument = false, tools::TouchBox drawn = {}) {
    // `touch` goes in twice, as the bounds and as the one entry in the list of shapes, so the two
    // agree. A caller that wants another shape has to replace the list, as `RoundInstrument` does.
    return {"made-up.json", path, instrument, instrument, drawn, touch, {{touch}}};
}

// Returns the refusals, so an empty vector means the screen was accepted. The height of 1920 px
// sets the edge limits used below: the top 3 % ends at 57.6 px and the bottom 5 % begins at 1824
// px.
std::vector<std::string> OnScreen(std::vector<tools::Touchable> things, bool forGrownUps = false) {
    std::vector<std::string> errors;
    tools::CheckScreen({"made-up screen", {"9:16", 1080, 1920}, forGrownUps, std::move(things)}, errors);
    return errors;
}

// An instrument alone: a 100 x 100 px picture and its touch box of `width` x `height` px around it.
std::vector<std::string> Instrument(float width, float height, float shiftLeft = 0) {
    std::vector<std::string> errors;
    // The picture spans x 500 to 600 and y 900 to 1000, so its middle is (550, 950), the point
    // both touch shapes are laid around.
    tools::TouchBox drawn = Box(500, 900, 100, 100);
    // A positive `shiftLeft` is added to the left edge, so it moves the box to the right. For 200
    // x 200 px and a shift of 51 the box starts at 550 - 100 + 51 = 501 and leaves the picture's
    // first pixel column out; with 49 it starts at 499 and covers it.
    tools::TouchBox touch = Box(550 - width / 2 + shiftLeft, 950 - height / 2, width, height);
    tools::CheckInstrument({"made-up.json", "", Thing("(top)", touch, true, drawn)}, errors);
    return errors;
}

// The same picture touched by a circle of `radius` px round its centre.
std::vector<std::string> RoundInstrument(float radius) {
    std::vector<std::string> errors;
    // The bounds are the square round the circle: radius 75 gives 150 x 150 px, 1.5 times the
    // picture. The picture's corners lie 70.7 px from its middle, so radius 74.5 still covers them
    // and breaks the growth rule alone.
    tools::TouchBox bounds = Box(550 - radius, 950 - radius, 2 * radius, 2 * radius);
    tools::Touchable thing = Thing("(top)", bounds, true, Box(500, 900, 100, 100));
    // Replaces the box shape made by `Thing` with a circle. The bounds stay, so a check that
    // looked at the bounds alone would not see the difference.
    thing.shapes = {{bounds, true, 550, 950, radius}};
    tools::CheckInstrument({"made-up.json", "", thing}, errors);
    return errors;
}

// Looks at direct children only, so a path such as Panel/Yes takes two nested calls. A child
// without a name reads as "" and is passed over instead of throwing.
Json& Child(Json& node, const std::string& name) {
    for (Json& c : node["children"])
        if (c.value("name", "") == name) return c;
    throw std::runtime_error("no child " + name);
}
}  // namespace

// Each case copies the shipped content, makes one change and runs the game's own checker on the
// copy as a process, so the exit code and the printed messages are tested together.
TEST(TouchAreaCheckTest, TheCheckRefusesTouchAreasTooSmallForAChildNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& content)> change;
        // Parts of the log that must all appear. They are searched as substrings, so measured
        // values a case does not care about can be left out.
        std::vector<std::string> says;
    };
    // The cotton case shows how the size is measured: across the picture's middle, not from the
    // bounding box. The circle's centre is at y = 912 and the picture's middle at y = 960, 48 px
    // lower, where a radius of 148 reaches sqrt(148² - 48²) = 140 px to each side. That gives 280
    // px of width, 1.46 times 192, while the height stays 2 x 148 = 296 px.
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
          "bottom 5 % of the screen (y > 1824) (on a 9:16 screen, 1080 x 1920 px)"}},
        {"the back button 10 px higher: clear of a 9:16 screen's top 3 %, inside a tall phone's",
         Edit("prefabs/Screens/BackButton.json", [](Json& back) { Component(back, "RectTransform")["anchoredPosition"] = {100, -145}; }),
         {"scenes/game.json: BackButton: touch area reaches up to y = 70 px; nothing a child must touch lies in the top 3 % of the "
          "screen (y < 70.2) (on a 9:19.5 screen, 1080 x 2340 px)"}},
        {"two home cards 10 px apart",
         Edit("prefabs/Screens/CharacterCards.json", [](Json& cards) { Component(cards, "ChildGrid")["_spacing"] = {10, 0}; }),
         {"scenes/game.json: Home/CharacterCards/CharacterCard: touch area is 10 px from scenes/game.json: "
          "Home/CharacterCards/CharacterCard's; neighbouring touch areas are at least 40 px apart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps one change from showing up in the next, and the shipped
        // folder is only read.
        fs::path copy = test::TempDir("touch_content");
        fs::copy(DENTIST_CONTENT_DIR, copy, fs::copy_options::recursive);
        c.change(copy);
        std::string log;
        // Exit code 1 is the checker's refusal. The expectations here do not end the test, so
        // after a mismatch the remaining lines are still compared and the copy is still removed.
        EXPECT_EQ(test::RunGame("--check-content --content-dir " + copy.string(), &log), 1) << log;
        for (const std::string& line : c.says) EXPECT_NE(log.find(line), std::string::npos) << log;
        fs::remove_all(copy);
    }
}

// Each limit on made-up boxes, just inside (taken) and just outside (refused).
TEST(TouchAreaCheckTest, EachLimitTakesTheBoxJustInsideAndRefusesTheOneJustOutside) {
    struct Limit {
        const char* what;
        // Filled while the table is being built: the helpers run the check inside the initializer,
        // and the loop below only compares results.
        std::vector<std::string> errors;
        const char* refusal;  // null: taken
    };
    const char* kGrowth = "at least 1.5 times its picture in each direction";
    const char* kSide = "at least 150 px in its smaller side";
    const char* kGap = "at least 40 px apart";
    // Two pairs sit diagonally, where the gap is the straight distance between corners. From (300,
    // 1100) to (329, 1129) it is 29 x 1.414 = 41.0 px and passes, though each axis is under 40;
    // with 28 px on each axis it is 39.6 px and is refused.
    const Limit limits[] = {
        {"an instrument 1.5 times its picture", Instrument(150, 150), nullptr},
        {"an instrument 1.49 times as wide", Instrument(149, 150), kGrowth},
        {"an instrument 1.49 times as high", Instrument(150, 149), kGrowth},
        {"a touch circle 1.5 times its picture across", RoundInstrument(75), nullptr},
        {"a touch circle 1.49 times its picture across", RoundInstrument(74.5f), kGrowth},
        {"a touch area over all of the picture", Instrument(200, 200, 49), nullptr},
        {"a touch area leaving a pixel of it out", Instrument(200, 200, 51), "covers all of its picture"},
        {"a button 150 px in its smaller side", OnScreen({Thing("Button", Box(100, 900, 150, 300))}), nullptr},
        {"a button 149 px high", OnScreen({Thing("Button", Box(100, 900, 300, 149))}), kSide},
        {"a button 149 px wide", OnScreen({Thing("Button", Box(100, 900, 149, 300))}), kSide},
        {"buttons 40 px apart", OnScreen({Thing("A", Box(100, 900, 200, 200)), Thing("B", Box(340, 900, 200, 200))}), nullptr},
        {"buttons 39 px apart", OnScreen({Thing("A", Box(100, 900, 200, 200)), Thing("B", Box(339, 900, 200, 200))}), kGap},
        {"buttons 41 px apart on the diagonal",
         OnScreen({Thing("A", Box(100, 900, 200, 200)), Thing("B", Box(329, 1129, 200, 200))}), nullptr},
        {"buttons 39.6 px apart on the diagonal",
         OnScreen({Thing("A", Box(100, 900, 200, 200)), Thing("B", Box(328, 1128, 200, 200))}), kGap},
        {"a button from y = 58 px", OnScreen({Thing("Button", Box(100, 58, 200, 200))}), nullptr},
        {"a button from y = 57 px", OnScreen({Thing("Button", Box(100, 57, 200, 200))}), "top 3 % of the screen"},
        {"a button down to y = 1824 px", OnScreen({Thing("Button", Box(100, 1624, 200, 200))}), nullptr},
        {"a button down to y = 1825 px", OnScreen({Thing("Button", Box(100, 1625, 200, 200))}), "bottom 5 % of the screen"},
        {"a grown-up's small keys at the edge, close together",
         OnScreen({Thing("Key1", Box(100, 10, 100, 100)), Thing("Key2", Box(210, 10, 100, 100))}, true), nullptr},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.what);
        std::string all;
        for (const std::string& e : l.errors) all += e + "\n";
        // For an accepted box any message at all is a failure, and `all` prints what was said.
        if (!l.refusal) {
            EXPECT_TRUE(l.errors.empty()) << all;
            continue;
        }
        // Exactly one refusal, so a box just outside one limit must not trip another. It has to be
        // an ASSERT, because the next lines read errors[0].
        ASSERT_EQ(l.errors.size(), 1u) << all;
        EXPECT_NE(l.errors[0].find(l.refusal), std::string::npos) << all;
        // `rfind` from position 0 matches only at the start, so the message must begin with the
        // file's name and not merely contain it.
        EXPECT_EQ(l.errors[0].rfind("made-up.json: ", 0), 0u) << all;
    }
}

TEST(TouchAreaCheckTest, TheTouchReportListsEveryScreenWithItsBoxesCirclesAndGaps) {
    std::string log;
    ASSERT_EQ(test::RunGame("--touch-report", &log), 0) << log;
    // The screen headings carry a newline at both ends, so they match whole lines. The Home/Play
    // lines stop at "gap " and leave the distance open. Their three positions follow the screen
    // size: 390 + 150 is the middle of 1080 px, a 1440 px wide screen moves the button 180 px
    // right, and a 2340 px high one moves it 420 px down, keeping its distance from the bottom.
    for (const char* line : {"\nhome on 9:16 (1080 x 1920)\n", "\nreward on 9:19.5 (1080 x 2340)\n", "\npopup SettingPopup on 3:4 (1440 x 1920)\n",
                             "\npopup GrownUpCheck on 9:16 (1080 x 1920) (for grown-ups)\n", "\ntreatment Yellow, SurgeryStage on 3:4 (1440 x 1920)\n",
                             "  Home/Play  drawn (390, 1430) 300 x 300 px  touch (390, 1430) 300 x 300 px  gap ",
                             "  Home/Play  drawn (390, 1850) 300 x 300 px  touch (390, 1850) 300 x 300 px  gap ",
                             "  Home/Play  drawn (570, 1430) 300 x 300 px  touch (570, 1430) 300 x 300 px  gap ",
                             "  prefabs/Instruments/Cotton.json  drawn (444, 885) 192 x 150 px  touch circle (540, 960) r 148 px + circle (540, 960) r 61 px\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // The same run also checks the shipped content, so this fails as soon as a shipped file breaks
    // a rule.
    EXPECT_NE(log.find("content files checked, 0 problems"), std::string::npos) << log;
}
