// The real program in a real window: under Xvfb, clicked with xdotool, checked by screenshots of
// the X screen (ImageMagick's import) and by the program's own --screenshot at its normal exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "GalleryContent.h"
#include "engine/data/Resources.h"
#include "engine/render/Png.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// Xvfb on a display number it picks itself (-displayfd), for as long as the test runs.
class VirtualScreen {
public:
    explicit VirtualScreen(const fs::path& dir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        server_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1080x1920x24",
                                     "-nolisten", "tcp"},
            dir / "xvfb.log");
        close(fds[1]);
        char buffer[16] = {};
        ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (n > 0) display_ = ":" + std::string(buffer, static_cast<size_t>(n - (buffer[n - 1] == '\n')));
    }
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        screen = std::make_unique<VirtualScreen>(gallery.root());
        ASSERT_FALSE(screen->display().empty()) << "Xvfb did not start";
    }
    std::map<std::string, std::string> Environment() const {
        return {{"DISPLAY", screen->display()}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
    }
    // Runs an X client to its end and returns what it printed.
    std::string Run(const std::vector<std::string>& argv, int* status = nullptr) {
        fs::path log = gallery.root() / "client.log";
        int rc = RunProgram(argv, log, Environment());
        if (status) *status = rc;
        std::string text;
        ReadTextFile(log, text);
        return text;
    }
    // The whole X screen as a picture.
    std::shared_ptr<Texture> GrabScreen() {
        fs::path file = gallery.root() / "screen.png";
        int status = 0;
        Run({"import", "-window", "root", file.string()}, &status);
        std::string error;
        return status == 0 ? Png::Read(file, error) : nullptr;
    }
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
    std::unique_ptr<VirtualScreen> screen;
    std::array<int, 2> origin{};  // the window's top-left corner on the X screen
};

TEST_F(WindowTest, ClickingTheButtonTurnsTheLampMagenta) {
    fs::path finalShot = gallery.root() / "final.png";
    ChildProcess game({DENTIST_BINARY, "--content-dir", gallery.root().string(), "--data-dir",
                       (gallery.root() / "data").string(), "--screenshot", finalShot.string()},
                      gallery.root() / "game.log", Environment());
    ASSERT_TRUE(game.started());

    std::string window = Run({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "Dentist"});
    ASSERT_FALSE(window.empty()) << "no window appeared";
    window = window.substr(0, window.find('\n'));
    std::string geometry = Run({"xdotool", "getwindowgeometry", "--shell", window});
    int width = 0, height = 0;
    std::istringstream lines(geometry);
    for (std::string line; std::getline(lines, line);) {
        std::sscanf(line.c_str(), "X=%d", &origin[0]);
        std::sscanf(line.c_str(), "Y=%d", &origin[1]);
        std::sscanf(line.c_str(), "WIDTH=%d", &width);
        std::sscanf(line.c_str(), "HEIGHT=%d", &height);
    }
    ASSERT_EQ(width, 540) << geometry;
    ASSERT_EQ(height, 960) << geometry;

    Rgb seen{};
    ASSERT_TRUE(WaitForColor(GalleryContent::kLampPixel, GalleryContent::kLampBefore, 10s, &seen))
        << "the lamp is not drawn white: " << seen[0] << "," << seen[1] << "," << seen[2];

    Run({"xdotool", "mousemove", "--sync", std::to_string(origin[0] + GalleryContent::kButtonPixel[0]),
         std::to_string(origin[1] + GalleryContent::kButtonPixel[1]), "click", "1"});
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
