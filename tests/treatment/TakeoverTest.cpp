// The bot takes over from anywhere (`--replay FILE --autoplay`): a child's input plays first and
// leaves the game wherever it leaves it, then the bot must go on from there and finish a treatment,
// counted from the takeover. The liveness check of every flow test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "BotRun.h"
#include "game/screens/Loading.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/ShopPopup.h"
#include "game/screens/UIManager.h"
#include "game/screens/WarningPopup.h"
#include "game/treatment/SceneController.h"
#include "sdk/ads/AdCard.h"

namespace fs = std::filesystem;

namespace {
using Situation = std::function<bool(engine::World&)>;

// Looks at the game in the frame the bot takes over, and notes when treatments finish.
class TakeoverWatch final : public engine::WorldSystem {
public:
    explicit TakeoverWatch(engine::World& world) : world_(world) {}
    static inline long takeoverFrame = 0;
    static inline Situation situation;
    static inline bool seen = false;
    static inline std::vector<long> finishedAt;
    void Step(engine::FramePhase phase) override {
        if (phase != engine::FramePhase::EndOfFrame) return;
        if (world_.time().frameCount == takeoverFrame) seen = situation(world_);
        if (!SceneController::Exists()) return;
        bool reward = SceneController::Instance()->phase() == SceneController::Phase::Reward;
        if (reward && !inReward_) finishedAt.push_back(world_.time().frameCount);
        inReward_ = reward;
    }

private:
    engine::World& world_;
    bool inReward_ = false;
};

bool IsUp(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
SceneController& Room() { return *SceneController::Instance(); }

struct ChildLine {
    long frame;
    const char* type;
    int x = 0, y = 0;
};
std::vector<ChildLine> TapAt(long frame, int x, int y) { return {{frame, "down", x, y}, {frame + 3, "up", x, y}}; }
std::vector<ChildLine> operator+(std::vector<ChildLine> a, const std::vector<ChildLine>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Reference pixels of the fresh install's screens: the first patient card, the settings and shop
// buttons, the warning's Yes, the brush on the tray and a dirty tooth of the blue patient.
constexpr int kCardX = 450, kCardY = 1000;
const std::vector<ChildLine> kCard = TapAt(300, kCardX, kCardY);  // the treatment is up by frame 640
}  // namespace

TEST(TakeoverTest, TheBotGoesOnFromWhereverAChildLeftTheGameAndFinishesATreatment) {
    const struct {
        const char* name;
        std::vector<ChildLine> lines;
        Situation situation;
    } rows[] = {
        {"the settings popup open", TapAt(300, 125, 165), [](engine::World&) { return IsUp(UIManager::Instance()->settingPopup()); }},
        {"the shop open", TapAt(300, 955, 165), [](engine::World&) { return IsUp(UIManager::Instance()->shopPopup()); }},
        {"the loading screen", kCard, [](engine::World&) { return IsUp(Loading::Instance()); }},
        {"the leave warning open", kCard + std::vector<ChildLine>{{640, "back"}},
         [](engine::World&) { return IsUp(UIManager::Instance()->warningPopup()); }},
        {"the brush held on a tooth", kCard + std::vector<ChildLine>{{640, "down", 520, 1600}, {660, "move", 400, 780}, {700, "move", 390, 770}},
         [](engine::World&) { return Room().GetPickingInstrument() != nullptr; }},
        {"a resume advertisement up", std::vector<ChildLine>{{1600, "focus_lost"}, {1610, "focus_gained"}, {1640, "move", 5, 5}},
         [](engine::World& world) { return world.FindObjectOfType<sdk::AdCard>() != nullptr; }},
        {"home after leaving a treatment",
         kCard + std::vector<ChildLine>{{640, "back"}} + TapAt(680, 360, 1230) + std::vector<ChildLine>{{740, "move", 5, 5}},
         [](engine::World&) { return Room().phase() == SceneController::Phase::Home; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::path data = fs::temp_directory_path() / ("takeover_" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "consent.json") << R"({"answer": "agreed"})";
        fs::path input = data / "child.jsonl";
        {
            std::ofstream out(input);
            for (const ChildLine& l : row.lines) {
                nlohmann::json j{{"frame", l.frame}, {"type", l.type}};
                if (l.x || l.y) j.update({{"x", l.x}, {"y", l.y}});
                out << j.dump() << '\n';
            }
        }
        TakeoverWatch::takeoverFrame = row.lines.back().frame + 60;  // a replay runs a second past its last line
        TakeoverWatch::situation = row.situation;
        TakeoverWatch::seen = false;
        TakeoverWatch::finishedAt.clear();
        int code = RunBot(data, 7, {.treatments = 1}, [](engine::World& world) { world.System<TakeoverWatch>(); }, input);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(TakeoverWatch::seen) << "the child's input did not reach the situation";
        ASSERT_EQ(TakeoverWatch::finishedAt.size(), 1u);
        EXPECT_GT(TakeoverWatch::finishedAt[0], TakeoverWatch::takeoverFrame);
        EXPECT_LT(TakeoverWatch::finishedAt[0], TakeoverWatch::takeoverFrame + 120 * 60) << "within two minutes of game time";
        fs::remove_all(data);
    }
}
