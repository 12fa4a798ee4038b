// The real program in a real window: under Xvfb, clicked with xdotool, checked by screenshots of
// the X screen (ImageMagick's import) and by the program's own --screenshot at its normal exit.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ChildProcess.h"
#include "GalleryContent.h"
#include "XDisplay.h"
#include "engine/data/Resources.h"
#include "engine/render/Png.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        screen = std::make_unique<XDisplay>(gallery.root());
        ASSERT_TRUE(screen->ready()) << "Xvfb did not start";
    }
    std::map<std::string, std::string> Environment() const { return screen->Environment(); }
    std::string Run(const std::vector<std::string>& argv, int* status = nullptr) { return screen->Run(argv, status); }
    std::shared_ptr<Texture> GrabScreen() { return screen->Grab(); }
    // Polls the screen until the play-area pixel has the colour, for up to `patience`.
    bool WaitForColor(std::array<int, 2> pixel, Rgb color, std::chrono::seconds patience, Rgb* last) {
        auto until = std::chrono::steady_clock::now() + patience;
        do {
            if (auto picture = GrabScreen()) {
                *last = ColorAt(*picture, origin[0] + pixel[0], origin[1] + pixel[1]);
                bool same = true;
                for (size_t i = 0; i < 3; ++i) same = same && std::abs((*last)[i] - color[i]) <= 3;
                if (same) return true;
            }
            std::this_thread::sleep_for(200ms);
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }

    // Starts the gallery, which writes its last frame to `finalShot` at exit, waits for the lamp to
    // show white and clicks the button, which turns it magenta; null (with failures) if it does not.
    std::unique_ptr<ChildProcess> StartGalleryAndClick(const fs::path& finalShot) {
        auto game = std::make_unique<ChildProcess>(
            std::vector<std::string>{DENTIST_BINARY, "--content-dir", gallery.root().string(), "--data-dir",
                                     (gallery.root() / "data").string(), "--screenshot", finalShot.string()},
            gallery.root() / "game.log", Environment());
        std::array<int, 2> size{};
        if (!game->started()) return ADD_FAILURE() << "the game did not start", nullptr;
        if (!screen->FindWindow("Dentist", origin, size)) return ADD_FAILURE() << "no window appeared", nullptr;
        EXPECT_EQ(size, (std::array<int, 2>{540, 960}));
        Rgb seen{};
        if (!WaitForColor(GalleryContent::kLampPixel, GalleryContent::kLampBefore, 10s, &seen))
            return ADD_FAILURE() << "the lamp is not drawn white: " << seen[0] << "," << seen[1] << "," << seen[2], nullptr;
        screen->Click({origin[0] + GalleryContent::kButtonPixel[0], origin[1] + GalleryContent::kButtonPixel[1]});
        if (!WaitForColor(GalleryContent::kLampPixel, GalleryContent::kLampAfter, 10s, &seen))
            ADD_FAILURE() << "the click did not reach the button: " << seen[0] << "," << seen[1] << "," << seen[2];
        return game;
    }

    GalleryContent gallery;
    std::unique_ptr<XDisplay> screen;
    std::array<int, 2> origin{};  // the window's top-left corner on the X screen
};

TEST_F(WindowTest, ClickingTheButtonTurnsTheLampMagenta) {
    fs::path finalShot = gallery.root() / "final.png";
    auto game = StartGalleryAndClick(finalShot);
    ASSERT_TRUE(game);

    // Closing the game (SDL turns SIGTERM into a quit) is a normal exit that writes the last frame.
    EXPECT_EQ(game->Terminate(), 0);
    std::string error;
    auto last = Png::Read(finalShot, error);
    ASSERT_TRUE(last) << error;
    Rgb lamp = ColorAt(*last, GalleryContent::kLampPixel[0], GalleryContent::kLampPixel[1]);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(lamp[i], GalleryContent::kLampAfter[i], 3);
}

// A window of another shape shows the whole play area centred between black bars, and a click lands
// where the play area shows the button.
TEST_F(WindowTest, AWiderWindowShowsThePlayAreaBetweenBarsAndTheButtonStillTakesClicks) {
    ChildProcess game({DENTIST_BINARY, "--content-dir", gallery.root().string(), "--data-dir",
                       (gallery.root() / "data").string()},
                      gallery.root() / "game.log", Environment());
    ASSERT_TRUE(game.started());
    std::array<int, 2> size{};
    ASSERT_TRUE(screen->FindWindow("Dentist", origin, size)) << "no window appeared";
    Rgb seen{};
    ASSERT_TRUE(WaitForColor(GalleryContent::kLampPixel, GalleryContent::kLampBefore, 10s, &seen));

    Run({"xdotool", "search", "--name", "Dentist", "windowsize", "%@", "800", "900"});
    ASSERT_TRUE(screen->FindWindow("Dentist", origin, size));
    ASSERT_EQ(size, (std::array<int, 2>{800, 900}));
    // The play area: 506 x 900 from x = 147.
    auto shown = [](std::array<int, 2> pixel) { return std::array<int, 2>{147 + pixel[0] * 900 / 960, pixel[1] * 900 / 960}; };
    EXPECT_TRUE(WaitForColor(shown(GalleryContent::kLampPixel), GalleryContent::kLampBefore, 10s, &seen))
        << "the lamp is not where the letterboxed play area shows it: " << seen[0] << "," << seen[1] << "," << seen[2];
    EXPECT_TRUE(WaitForColor({20, 450}, {0, 0, 0}, 10s, &seen)) << "no black bar: " << seen[0] << "," << seen[1] << "," << seen[2];
    std::array<int, 2> button = shown(GalleryContent::kButtonPixel);
    screen->Click({origin[0] + button[0], origin[1] + button[1]});
    EXPECT_TRUE(WaitForColor(shown(GalleryContent::kLampPixel), GalleryContent::kLampAfter, 10s, &seen))
        << "the click did not reach the button: " << seen[0] << "," << seen[1] << "," << seen[2];
    EXPECT_EQ(game.Terminate(), 0);
}

// After the first frame the window draws only what changes (here the lamp and the pressed button)
// over the picture it kept; the screenshot at exit draws the whole frame afresh.
TEST_F(WindowTest, AfterDrawingOnlyWhatChangedTheWindowShowsWhatAWholeFrameDraws) {
    fs::path finalShot = gallery.root() / "whole.png";
    auto game = StartGalleryAndClick(finalShot);
    ASSERT_TRUE(game);
    std::this_thread::sleep_for(1s);  // the button's press has faded back
    std::shared_ptr<Texture> shown = GrabScreen();
    ASSERT_TRUE(shown);
    ASSERT_EQ(game->Terminate(), 0);
    std::string error;
    auto whole = Png::Read(finalShot, error);
    ASSERT_TRUE(whole) << error;

    int differing = 0;
    for (int y = 0; y < whole->height(); ++y)
        for (int x = 0; x < whole->width(); ++x) {
            Rgb a = ColorAt(*shown, origin[0] + x, origin[1] + y), b = ColorAt(*whole, x, y);
            for (size_t i = 0; i < 3; ++i) differing += std::abs(a[i] - b[i]) > 1;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine::test
