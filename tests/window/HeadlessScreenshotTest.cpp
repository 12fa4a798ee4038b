// The real program, headless: `--screenshot` after `--frames` writes the gallery's last frame.
#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "GalleryContent.h"
#include "engine/data/Resources.h"
#include "engine/render/Png.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// The result of the read is ignored, because the log only explains a failure or is searched for a
// message.
std::string ReadLog(const fs::path& log) {
    std::string text;
    ReadTextFile(log, text);
    return text;
}

TEST(HeadlessScreenshotTest, TheGalleryIsDrawnInSortingOrder) {
    GalleryContent gallery;
    fs::path shot = gallery.root() / "shot.png", log = gallery.root() / "run.log";
    // The shot, the log and the player data all go under the gallery's root, so they vanish with
    // it when the test ends.
    ASSERT_EQ(RunProgram({DENTIST_BINARY, "--headless", "--frames", "60", "--screenshot", shot.string(), "--content-dir",
                          gallery.root().string(), "--data-dir", (gallery.root() / "data").string()},
                         log),
              0)
        << ReadLog(log);
    std::string error;
    auto picture = Png::Read(shot, error);
    ASSERT_TRUE(picture) << error;
    // The size has to be settled before any pixel is looked up: PixelOf assumes 540 x 960, and
    // ColorAt does not check bounds.
    ASSERT_EQ(picture->width(), 540);
    ASSERT_EQ(picture->height(), 960);

    const struct {
        const char* what;
        // The points are chosen where the layers meet: at x = -0.6 red lies under green, so a
        // wrong sorting order would show red there. That point becomes pixel (212, 288).
        Vec2 world;
        Rgb color;
    } cases[] = {
        {"red alone (Default)", {-1.3f, 2}, {0xe0, 0x30, 0x30}},
        {"green over red (Character)", {-0.6f, 2}, {0x30, 0xc0, 0x50}},
        {"blue over green (Front)", {0.1f, 2}, {0x30, 0x50, 0xe0}},
        {"backdrop (Background)", {1.0f, 2}, {0x5a, 0x6e, 0x8c}},
        {"camera background", {2.5f, 4.5f}, {0x20, 0x30, 0x40}},
        {"the wire", {-1, 0.25f}, {0xf0, 0xd0, 0x20}},
        {"the lamp", {1.5f, -1}, {0xf0, 0xf0, 0xf0}},
    };
    for (const auto& c : cases) {
        auto [x, y] = GalleryContent::PixelOf(c.world);
        Rgb actual = ColorAt(*picture, x, y);
        // A difference of up to 3 per channel is accepted, which leaves room for rounding in
        // blending.
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], c.color[i], 3) << c.what << " channel " << i;
    }

    // The canvas on top, laid out against 1080 x 1920 and drawn at half that.
    const struct {
        const char* what;
        // These are frame pixels, not world points, so they skip PixelOf. Pixel (195, 780) is
        // canvas point (390, 1560) at half scale.
        int x, y;
        // The empty half of the bar is expected in the panel's own colour, so that row proves the
        // fill stops before x = 345.
        Rgb color;
    } ui[] = {
        {"panel", 50, 700, {0xf4, 0xe9, 0xd8}},
        {"the filled half of the bar", 195, 780, {0xe0, 0x80, 0x20}},
        {"the empty half of the bar", 345, 780, {0xf4, 0xe9, 0xd8}},
        {"button", 180, 845, {0x30, 0x90, 0xf0}},
    };
    for (const auto& c : ui) {
        Rgb actual = ColorAt(*picture, c.x, c.y);
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], c.color[i], 3) << c.what << " channel " << i;
    }
    int inked = 0;  // the title's letters, dark on the panel
    // Red alone tells ink from panel, as the panel's red is 0xf4. The box holds 160 x 50 = 8000
    // pixels, and asking for just over 300 dark ones avoids depending on exact letter shapes.
    for (int y = 690; y < 740; ++y)
        for (int x = 190; x < 350; ++x) inked += ColorAt(*picture, x, y)[0] < 0x80;
    EXPECT_GT(inked, 300) << "the title is written";
}

TEST(HeadlessScreenshotTest, AnUnwritableScreenshotFailsTheRun) {
    GalleryContent gallery;
    fs::path log = gallery.root() / "run.log";
    // The parent folders of the target do not exist, so the picture cannot be written there. The
    // exit status must report that, and the log must name the file.
    EXPECT_NE(RunProgram({DENTIST_BINARY, "--headless", "--frames", "2", "--screenshot",
                          (gallery.root() / "no/such/folder/shot.png").string(), "--content-dir", gallery.root().string(),
                          "--data-dir", (gallery.root() / "data").string()},
                         log),
              0);
    EXPECT_NE(ReadLog(log).find("shot.png"), std::string::npos) << ReadLog(log);
}

TEST(HeadlessScreenshotTest, APlayAreaWellAboveTheReferenceDrawsTheFinerPicturesAtTheSameSize) {
    GalleryContent gallery;
    // The lamp's colour multiplies its picture: white gives 0xf0, while grey 0x80 gives 240 * 128
    // / 255, about 120, which is 0x78. The lamp's shade therefore reveals which set was drawn.
    const Rgb lamp{0xf0, 0xf0, 0xf0}, finerLamp{0x78, 0x78, 0x78}, background{0x20, 0x30, 0x40};
    const struct {
        // The cases share one gallery, and finer pictures stay once added, so the case without
        // them has to come first.
        bool finerBaked;
        int width, height;
        Rgb lampColor;
    } cases[] = {
        {false, 1536, 2048, lamp},  // content without the finer set keeps the reference one
        {true, 1080, 1920, lamp},
        {true, 1536, 2048, finerLamp},
    };
    for (const auto& c : cases) {
        if (c.finerBaked) gallery.AddFinerPictures(0x80);
        std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        fs::path shot = gallery.root() / "shot.png", log = gallery.root() / "run.log";
        // A failed run ends the test here, before the previous case's picture at the same path
        // could be read as this one's.
        ASSERT_EQ(RunProgram({DENTIST_BINARY, "--headless", "--frames", "2", "--size", size, "--screenshot", shot.string(),
                              "--content-dir", gallery.root().string(), "--data-dir", (gallery.root() / "data").string()},
                             log),
                  0)
            << ReadLog(log);
        std::string error;
        auto picture = Png::Read(shot, error);
        ASSERT_TRUE(picture) << error;
        // The lamp, a disc of radius 0.5 at world (1.5, -1); the camera shows 10 units from top to bottom.
        auto pixelAt = [&](float worldX) {
            // The unit follows the height: 2048 rows give 204.8 pixels, so the lamp's middle is at
            // x = 768 + 307.2, cut to 1075, and y = 1024 + 204.8, cut to 1228.
            float unit = static_cast<float>(c.height) / 10;
            return ColorAt(*picture, static_cast<int>(static_cast<float>(c.width) / 2 + worldX * unit),
                           static_cast<int>(static_cast<float>(c.height) / 2 + unit));
        };
        const struct {
            const char* what;
            // The edge is at x = 2, so the outer two points lie 0.05 units either side of it,
            // about 10 pixels. Finer pictures drawn at their larger pixel size would reach x =
            // 2.25 and cover the point that must show background.
            float worldX;
            Rgb color;
        } points[] = {{"the lamp's middle", 1.5f, c.lampColor}, {"just inside its edge", 1.95f, c.lampColor},
                      {"just outside it", 2.05f, background}};
        for (const auto& p : points) {
            Rgb actual = pixelAt(p.worldX);
            for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], p.color[i], 3) << size << ": " << p.what;
        }
    }
}

}  // namespace
}  // namespace engine::test
