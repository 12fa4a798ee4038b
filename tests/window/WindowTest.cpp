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

    GalleryContent gallery;
    std::unique_ptr<XDisplay> screen;
    std::array<int, 2> origin{};  // the window's top-left corner on the X screen
};

TEST_F(WindowTest, ClickingTheButtonTurnsTheLampMagenta) {
    fs::path finalShot = gallery.root() / "final.png";
    ChildProcess game({DENTIST_BINARY, "--content-dir", gallery.root().string(), "--data-dir",
                       (gallery.root() / "data").string(), "--screenshot", finalShot.string()},
                      gallery.root() / "game.log", Environment());
    ASSERT_TRUE(game.started());

    std::array<int, 2> size{};
    ASSERT_TRUE(screen->FindWindow("Dentist", origin, size)) << "no window appeared";
    ASSERT_EQ(size[0], 540);
    ASSERT_EQ(size[1], 960);

    Rgb seen{};
    ASSERT_TRUE(WaitForColor(GalleryContent::kLampPixel, GalleryContent::kLampBefore, 10s, &seen))
        << "the lamp is not drawn white: " << seen[0] << "," << seen[1] << "," << seen[2];

    screen->Click({origin[0] + GalleryContent::kButtonPixel[0], origin[1] + GalleryContent::kButtonPixel[1]});
    EXPECT_TRUE(WaitForColor(GalleryContent::kLampPixel, GalleryContent::kLampAfter, 10s, &seen))
        << "the click did not reach the button: " << seen[0] << "," << seen[1] << "," << seen[2];

    // Closing the game (SDL turns SIGTERM into a quit) is a normal exit that writes the last frame.
    EXPECT_EQ(game.Terminate(), 0);
    std::string error;
    auto last = Png::Read(finalShot, error);
    ASSERT_TRUE(last) << error;
    Rgb lamp = ColorAt(*last, GalleryContent::kLampPixel[0], GalleryContent::kLampPixel[1]);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(lamp[i], GalleryContent::kLampAfter[i], 3);
}

}  // namespace
}  // namespace engine::test
