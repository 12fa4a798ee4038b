// The real game in a real window, as a child plays it: from the home screen a card, the brush taken
// from the tray and dropped again, the back button and its confirmation, and home again; for a
// player who has finished a treatment before, the interstitial that follows, closed by a parent.
// Checked by pictures of the X screen and by the player data the game writes through every frame.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "GalleryContent.h"
#include "XDisplay.h"
#include "engine/data/Resources.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Places in the 540 x 960 window, from the shipped layout (canvas 1080 x 1920 at half scale; the
// world 96 pixels a unit around the centre).
constexpr std::array<int, 2> kPlayButton{277, 790};
constexpr std::array<int, 2> kFirstCard{189, 500};
constexpr std::array<int, 2> kBrushOnTray{270, 845};
constexpr std::array<int, 2> kMouth{270, 520};
constexpr std::array<int, 2> kBackButton{50, 52};
constexpr std::array<int, 2> kConfirmYes{175, 614};
// The stand-in advertisement's "Ad" badge (yellow, top left) and its close button (grey, top right,
// looked at beside its label).
constexpr std::array<int, 2> kAdBadge{75, 55};
constexpr std::array<int, 2> kAdClose{385, 30};

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool") || !OnPath("import")) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick missing";
        dir = fs::temp_directory_path() / ("game_window_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        screen = std::make_unique<XDisplay>(dir);
        ASSERT_TRUE(screen->ready()) << "Xvfb did not start";
    }
    void TearDown() override {
        game.reset();
        screen.reset();
        fs::remove_all(dir);
    }
    std::array<int, 2> At(std::array<int, 2> p) const { return {origin[0] + p[0], origin[1] + p[1]}; }
    // How much of a ring around `p` (the play button's rim, outside its white arrow) is green.
    double GreenShare(const Texture& picture, std::array<int, 2> p) const {
        int green = 0;
        constexpr int kPoints = 24;
        for (int i = 0; i < kPoints; ++i) {
            double a = 2 * 3.14159265 * i / kPoints;
            Rgb c = ColorAt(picture, origin[0] + p[0] + static_cast<int>(45 * std::cos(a)),
                            origin[1] + p[1] + static_cast<int>(45 * std::sin(a)));
            green += c[1] > c[0] + 60 && c[1] > c[2] + 60;
        }
        return static_cast<double>(green) / kPoints;
    }
    // Mean colour difference of two pictures over a box around `p`.
    double Difference(const Texture& a, const Texture& b, std::array<int, 2> p, int half) const {
        double sum = 0;
        int n = 0;
        for (int y = -half; y <= half; y += 4)
            for (int x = -half; x <= half; x += 4, ++n) {
                Rgb ca = ColorAt(a, origin[0] + p[0] + x, origin[1] + p[1] + y);
                Rgb cb = ColorAt(b, origin[0] + p[0] + x, origin[1] + p[1] + y);
                for (int i = 0; i < 3; ++i) sum += std::abs(ca[static_cast<size_t>(i)] - cb[static_cast<size_t>(i)]);
            }
        return sum / (3.0 * n);
    }
    // The play button: a green rim around a white arrow (the loading screen's grass is green too).
    bool PlayButtonShows(const Texture& picture) const {
        Rgb arrow = ColorAt(picture, origin[0] + kPlayButton[0], origin[1] + kPlayButton[1]);
        return GreenShare(picture, kPlayButton) > 0.6 && arrow[0] > 230 && arrow[1] > 230 && arrow[2] > 230;
    }
    // Looks at the screen until a picture shows what `shows` looks for.
    bool WaitForPicture(const std::function<bool(const Texture&)>& shows, std::chrono::seconds patience) {
        auto until = std::chrono::steady_clock::now() + patience;
        do {
            if (auto picture = screen->Grab(); picture && shows(*picture)) return true;
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }
    bool WaitForHome(std::chrono::seconds patience) {
        if (!WaitForPicture([this](const Texture& p) { return PlayButtonShows(p); }, patience)) return false;
        std::this_thread::sleep_for(700ms);  // the loading screen has faded and the cards listen
        return true;
    }
    int Saved(const char* key) {
        std::string text;
        if (!ReadTextFile(dir / "data" / "settings.json", text)) return -1;
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        return j.is_object() && j.contains(key) ? j[key].get<int>() : -1;
    }
    bool WaitForSaved(const char* key, int value, std::chrono::seconds patience) {
        auto until = std::chrono::steady_clock::now() + patience;
        while (Saved(key) != value) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }
    bool AdShows(const Texture& picture) const {
        Rgb badge = ColorAt(picture, origin[0] + kAdBadge[0], origin[1] + kAdBadge[1]);
        return badge[0] > 220 && badge[1] > 180 && badge[2] < 60;
    }
    bool AdCloseShows(const Texture& picture) const {
        Rgb close = ColorAt(picture, origin[0] + kAdClose[0], origin[1] + kAdClose[1]);
        return std::abs(close[0] - 89) < 20 && std::abs(close[1] - 92) < 20 && std::abs(close[2] - 107) < 20;
    }
    // The data folder of a player: consent settled or not asked, ads as `ads` says, and what
    // `settings` and `remote` add to the settings and the remote configuration.
    void WriteData(const nlohmann::json& ads, const nlohmann::json& settings, const nlohmann::json& remote) {
        fs::create_directories(dir / "data");
        auto write = [&](const char* name, const nlohmann::json& j) { std::ofstream(dir / "data" / name) << j.dump(); };
        write("consent_config.json", {{"needs_consent", false}});
        write("ads_config.json", ads);
        if (!settings.empty()) write("settings.json", settings);
        if (!remote.empty()) write("remote_config.json", remote);
    }
    void StartGame() {
        game = std::make_unique<ChildProcess>(
            std::vector<std::string>{DENTIST_BINARY, "--seed", "5", "--data-dir", (dir / "data").string()}, dir / "game.log",
            screen->Environment());
        ASSERT_TRUE(game->started());
        std::array<int, 2> size{};
        ASSERT_TRUE(screen->FindWindow("Dentist", origin, size)) << "no window appeared";
        ASSERT_EQ(size, (std::array<int, 2>{540, 960}));
    }
    void Mouse(const std::vector<std::string>& words) {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), words.begin(), words.end());
        screen->Run(argv);
    }

    fs::path dir;
    std::unique_ptr<XDisplay> screen;
    std::unique_ptr<ChildProcess> game;
    std::array<int, 2> origin{};
};

TEST_F(GameWindowTest, HomeCardBrushBackConfirmAndHomeAgain) {
    WriteData({{"fill_rate", 0}}, {}, {});
    StartGame();

    ASSERT_TRUE(WaitForHome(20s)) << "the home screen did not show";
    screen->Click(At(kFirstCard));
    ASSERT_TRUE(WaitForSaved("Play_Time", 1, 15s)) << "tapping the card started no treatment";
    std::this_thread::sleep_for(4s);  // the tray slides in with the brush (1.8 s of game time, with room for a slow machine)
    // The brush's glow pulses and the guide hand may pass over the tray: several looks at the resting
    // tray, and every later look is compared with the closest of them.
    std::vector<std::shared_ptr<Texture>> resting;
    for (int i = 0; i < 8; ++i, std::this_thread::sleep_for(250ms))
        if (auto picture = screen->Grab()) resting.push_back(picture);
    ASSERT_FALSE(resting.empty());
    EXPECT_FALSE(PlayButtonShows(*resting.front())) << "the home screen still covers the room";
    auto fromResting = [&](const Texture& picture) {
        double closest = std::numeric_limits<double>::max();
        for (const auto& rest : resting) closest = std::min(closest, Difference(*rest, picture, kBrushOnTray, 60));
        return closest;
    };

    // Take the brush to the mouth: it leaves the tray while held and flies back when let go.
    auto brush = At(kBrushOnTray), mouth = At(kMouth);
    Mouse({"mousemove", "--sync", std::to_string(brush[0]), std::to_string(brush[1]), "mousedown", "1"});
    for (int i = 1; i <= 10; ++i) {
        int y = brush[1] + (mouth[1] - brush[1]) * i / 10;
        Mouse({"mousemove", "--sync", std::to_string(brush[0]), std::to_string(y)});
        std::this_thread::sleep_for(50ms);
    }
    auto held = screen->Grab();
    Mouse({"mouseup", "1"});
    ASSERT_TRUE(held);
    double away = fromResting(*held);
    EXPECT_GT(away, 20) << "the brush did not leave the tray";
    // A loaded machine runs the flight slowly: the closest look within a few seconds counts.
    double returned = away;
    for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until && returned >= away / 2;) {
        std::this_thread::sleep_for(250ms);
        if (auto back = screen->Grab()) returned = std::min(returned, fromResting(*back));
    }
    EXPECT_LT(returned, away / 2) << "the brush did not come back to the tray";

    // Back, then yes on the warning: home again, the treatment abandoned.
    screen->Click(At(kBackButton));
    std::this_thread::sleep_for(1500ms);
    screen->Click(At(kConfirmYes));
    EXPECT_TRUE(WaitForHome(10s)) << "not home after confirming";
    EXPECT_EQ(Saved("FinishTimeCount"), 0);
    EXPECT_EQ(game->Terminate(), 0);
}

TEST_F(GameWindowTest, AfterLeavingATreatmentAnInterstitialShowsItsCloseButtonWithinFiveSecondsAndAClickClosesIt) {
    // One treatment finished before; every request may show an ad, and none comes on focus.
    WriteData({{"fill_rate", 1}}, {{"Play_Time", 1}, {"last_character_done", 0}, {"is_First_Open", 0}},
              {{"ads_interval", 0}, {"resume_ads", false}});
    StartGame();
    ASSERT_TRUE(WaitForHome(20s)) << "the home screen did not show";
    screen->Click(At(kFirstCard));
    ASSERT_TRUE(WaitForSaved("Play_Time", 2, 15s)) << "tapping the card started no treatment";
    std::this_thread::sleep_for(3s);
    screen->Click(At(kBackButton));
    std::this_thread::sleep_for(1500ms);
    screen->Click(At(kConfirmYes));

    ASSERT_TRUE(WaitForPicture([this](const Texture& p) { return AdShows(p); }, 10s)) << "no advertisement after leaving the treatment";
    auto shown = std::chrono::steady_clock::now();
    auto first = screen->Grab();
    ASSERT_TRUE(first);
    EXPECT_FALSE(AdCloseShows(*first)) << "the close button shows at once";
    ASSERT_TRUE(WaitForPicture([this](const Texture& p) { return AdCloseShows(p); }, 5s)) << "no close button within 5 seconds";
    EXPECT_LT(std::chrono::steady_clock::now() - shown, 5s);
    screen->Click(At(kAdClose));
    EXPECT_TRUE(WaitForHome(10s)) << "the game did not go on at home after the close";
    auto after = screen->Grab();
    ASSERT_TRUE(after);
    EXPECT_FALSE(AdShows(*after));
    EXPECT_EQ(game->Terminate(), 0);
}

}  // namespace
}  // namespace engine::test
