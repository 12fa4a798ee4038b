// The loop a child lives in, played by the bot from a fresh install: the consent card answered by a
// grown-up, home, a card, a treatment, the reward, home again, over and over. With ads that fill the
// bot watches the rewarded ad every second treatment; without them it always declines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "BotRun.h"
#include "game/frame/UserData.h"
#include "game/screens/EndGameUI.h"

namespace fs = std::filesystem;

namespace {
// Notes every reward screen: the base reward it draws and the coins it pays.
class RewardWatcher final : public engine::WorldSystem {
public:
    struct Reward {
        int base = 0;
        int paid = 0;
    };
    explicit RewardWatcher(engine::World& world) : world_(world) {}
    // Static, so the rewards can be read after RunBot returns without reaching the watcher inside
    // its world. The list therefore carries over from run to run and has to be cleared before each
    // one.
    static inline std::vector<Reward> rewards;
    void Step(engine::FramePhase phase) override {
        if (phase != engine::FramePhase::EndOfFrame) return;
        EndGameUI* screen = world_.FindObjectOfType<EndGameUI>();
        // Before the user data exists the balance counts as zero.
        int coins = UserData::Exists() ? UserData::Instance()->Coin() : 0;
        // A reward opens on the first frame the screen is seen spinning. The latch keeps later
        // frames of the same screen from adding another entry.
        if (screen && screen->_isSpining && !open_) {
            open_ = true;
            rewards.push_back({screen->_baseRewardValue, 0});
            coinsBefore_ = coins;
        }
        // Rewritten every frame while the reward is open, so coins that arrive in steps add up. It
        // runs before the latch is dropped below, so a payment landing in the frame the screen
        // disappears still counts: a balance going from 30 to 54 gives 24.
        if (open_) rewards.back().paid = coins - coinsBefore_;
        if (!screen) open_ = false;
    }

private:
    engine::World& world_;
    bool open_ = false;
    int coinsBefore_ = 0;
};

// Expects one JSON value per line. A file that cannot be opened gives an empty list, while a
// malformed line throws.
std::vector<nlohmann::json> Lines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}
}  // namespace

TEST(HomeLoopTest, TreatmentsFromAFreshInstallPayTheirRewardsAndEveryPaidImpressionIsReportedTwice) {
    const struct {
        double fillRate;
        int treatments;
    } rows[] = {{1.0, 4}, {0.0, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE("fill rate " + std::to_string(row.fillRate));
        fs::path data = fs::temp_directory_path() / ("home_loop_" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before the bot starts.
        std::ofstream(data / "ads_config.json") << nlohmann::json{{"fill_rate", row.fillRate}}.dump();
        RewardWatcher::rewards.clear();
        int code = RunBot(data, 7, {.treatments = row.treatments}, [](engine::World& world) { world.System<RewardWatcher>(); });
        ASSERT_EQ(code, 0);

        ASSERT_EQ(RewardWatcher::rewards.size(), static_cast<size_t>(row.treatments));
        int paid = 0;
        for (size_t i = 0; i < RewardWatcher::rewards.size(); ++i) {
            auto [base, coins] = RewardWatcher::rewards[i];
            EXPECT_GE(base, 10);
            EXPECT_LE(base, 14);
            // The index starts at zero, so the watched treatments are the second and the fourth.
            bool watched = row.fillRate > 0 && i % 2 == 1;
            if (watched) {
                // A watched ad pays a whole multiple of the base, from two to five times: a base
                // of 12 may pay 24, 36, 48 or 60.
                EXPECT_EQ(coins % base, 0) << "treatment " << i + 1;
                EXPECT_GE(coins / base, 2) << "treatment " << i + 1;
                EXPECT_LE(coins / base, 5) << "treatment " << i + 1;
            } else {
                EXPECT_EQ(coins, base) << "treatment " << i + 1;
            }
            paid += coins;
        }
        std::ifstream file(data / "settings.json");
        nlohmann::json settings = nlohmann::json::parse(file);
        EXPECT_EQ(settings["StartTimeCount"], row.treatments);
        EXPECT_EQ(settings["FinishTimeCount"], row.treatments);
        EXPECT_EQ(settings["current_coin"], paid);
        EXPECT_EQ(settings["last_character_done"], settings["currentCharIndex"]);

        // Analytics and attribution count the same impressions, ad unit by ad unit.
        std::map<std::string, int> analytics, attribution;
        for (const auto& e : Lines(data / "analytics.jsonl"))
            if (e["name"] == "ad_impression") ++analytics[e["params"]["ad_unit_name"]];
        for (const auto& e : Lines(data / "attribution.jsonl"))
            if (e["name"] == "ad_revenue") ++attribution[e["params"]["AdUnitID"]];
        // Compared before the lookups below, because indexing a map adds a zero entry for a
        // missing ad unit.
        EXPECT_EQ(analytics, attribution);
        if (row.fillRate > 0) {
            EXPECT_EQ(analytics["local-rewarded"], row.treatments / 2);
            EXPECT_GE(analytics["local-interstitial"], 1);
            EXPECT_EQ(analytics["local-banner"], 1);
        } else {
            // With the equality above, this also proves that attribution recorded no ad revenue.
            EXPECT_TRUE(analytics.empty());
        }
        fs::remove_all(data);
    }
}
