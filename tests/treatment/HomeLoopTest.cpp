// The loop a child lives in, played by the bot from a fresh install: home, a card, a treatment, the
// reward (declining the ad), home again, three times over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BotRun.h"
#include "game/screens/EndGameUI.h"

namespace fs = std::filesystem;

namespace {
// Notes every base reward the reward screen draws.
class RewardWatcher final : public engine::WorldSystem {
public:
    explicit RewardWatcher(engine::World& world) : world_(world) {}
    static inline std::vector<int> rewards;
    void Step(engine::FramePhase phase) override {
        if (phase != engine::FramePhase::EndOfFrame) return;
        EndGameUI* screen = world_.FindObjectOfType<EndGameUI>();
        int shown = screen && screen->_isSpining ? screen->_baseRewardValue : 0;
        if (shown && !showing_) rewards.push_back(shown);
        showing_ = shown != 0;
    }

private:
    engine::World& world_;
    bool showing_ = false;
};
}  // namespace

TEST(HomeLoopTest, ThreeTreatmentsFromAFreshInstallPayTheirBaseRewards) {
    fs::path data = fs::temp_directory_path() / ("home_loop_" + std::to_string(::getpid()));
    fs::remove_all(data);
    int code = RunBot(data, 7, {.treatments = 3}, [](engine::World& world) { world.System<RewardWatcher>(); });
    ASSERT_EQ(code, 0);

    ASSERT_EQ(RewardWatcher::rewards.size(), 3u);
    int paid = 0;
    for (int r : RewardWatcher::rewards) {
        EXPECT_GE(r, 10);
        EXPECT_LE(r, 14);
        paid += r;
    }
    std::ifstream file(data / "settings.json");
    nlohmann::json settings = nlohmann::json::parse(file);
    EXPECT_EQ(settings["StartTimeCount"], 3);
    EXPECT_EQ(settings["FinishTimeCount"], 3);
    EXPECT_EQ(settings["Play_Time"], 3);
    EXPECT_EQ(settings["current_coin"], paid);
    EXPECT_EQ(settings["last_character_done"], settings["currentCharIndex"]);
    fs::remove_all(data);
}
