// Plays patient 0 from start-up to the end of its treatment with the autoplay bot, in this process,
// and watches what a child would see and hear on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BotRun.h"
#include "engine/audio/AudioSystem.h"
#include "game/teeth/InstrumentsController.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

namespace fs = std::filesystem;

namespace {
// Notes, frame by frame, the current step, how full the bar got during it, the stages seen on the
// tray and every sound played.
class Observer final : public engine::WorldSystem {
public:
    explicit Observer(engine::World& world) : world_(world) {}
    struct Step {
        std::string instrument;
        float bestPercent = 0;
    };
    static inline std::vector<Step> steps;
    static inline std::vector<std::string> trayStages;
    static inline std::vector<engine::AudioEvent> sounds;

    void Step(engine::FramePhase phase) override {
        if (phase != engine::FramePhase::EndOfFrame || !SceneController::Exists()) return;
        SceneController* scene = SceneController::Instance();
        const auto& log = world_.System<engine::AudioSystem>().Log();
        sounds.insert(sounds.end(), log.begin() + static_cast<long>(std::min(seen_, log.size())), log.end());
        seen_ = log.size();
        Character* patient = scene->_currentCharacter.get();
        InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
        if (!current) return;
        std::string name(engine::EnumName(current->Type()));
        if (steps.empty() || steps.back().instrument != name) steps.push_back({name, 0});
        if (ProgressBar* bar = scene->_progressBar.get()) steps.back().bestPercent = std::max(steps.back().bestPercent, bar->percent());
        if (engine::Transform* tray = scene->_tray.get())
            for (engine::Transform* child : tray->children())
                if (trayStages.empty() || trayStages.back() != child->gameObject().name) trayStages.push_back(child->gameObject().name);
    }

private:
    engine::World& world_;
    size_t seen_ = 0;
};

int CountSound(const std::string& clip) {
    return static_cast<int>(std::count_if(Observer::sounds.begin(), Observer::sounds.end(),
                                          [&](const engine::AudioEvent& e) { return e.clip == clip; }));
}
}  // namespace

TEST(PlaythroughTest, TheBotTreatsTheBluePatientFromStartToEnd) {
    fs::path data = fs::temp_directory_path() / ("playthrough_" + std::to_string(::getpid()));
    fs::remove_all(data);
    int code = RunBot(data, 1, {.patient = 0}, [](engine::World& world) { world.System<Observer>(); });
    ASSERT_EQ(code, 0);

    // The small steps in plan order, each filling its bar.
    ASSERT_EQ(Observer::steps.size(), 2u);
    EXPECT_EQ(Observer::steps[0].instrument, "TOOTH_BRUSH");
    EXPECT_EQ(Observer::steps[1].instrument, "TARTAR");
    for (const auto& step : Observer::steps) EXPECT_GE(step.bestPercent, 0.95f) << step.instrument;
    // The brush stage left the tray before the tartar stage came onto it.
    EXPECT_EQ(Observer::trayStages, (std::vector<std::string>{"BrushStage", "TartarStage"}));

    EXPECT_EQ(CountSound("sounds/table_show"), 2);           // one slide-in per stage
    EXPECT_EQ(CountSound("sounds/finish_task"), 2);          // one per small step
    EXPECT_EQ(CountSound("sounds/win"), 2);                  // one per stage
    EXPECT_EQ(CountSound("sounds/star_eff"), 7);             // four dirty and three hard teeth
    EXPECT_EQ(CountSound("sounds/remove_tartar"), 3);        // a scrape per tooth touched
    EXPECT_GE(CountSound("sounds/brush"), 4);                // the brush loop starts on every dirty tooth
    EXPECT_EQ(CountSound("sounds/happy"), 1);
    EXPECT_EQ(CountSound("sounds/end_game"), 1);

    std::vector<std::string> events;
    std::ifstream log(data / "analytics.jsonl");
    // Paid ad impressions come whenever an ad shows; the services tests follow them.
    for (std::string line; std::getline(log, line);)
        if (std::string name = nlohmann::json::parse(line)["name"]; name != "ad_impression") events.push_back(name);
    EXPECT_EQ(events, (std::vector<std::string>{"init_firebase_successfully", "Start_Level_0", "Start_Model_BLUE",
                                                "Start_Model_BLUE_TOOTH_BRUSH", "Finish_Model_BLUE_TOOTH_BRUSH",
                                                "Start_Model_BLUE_TARTAR", "Finish_Model_BLUE_TARTAR",
                                                "Finish_Model_BLUE", "Finish_Level_0"}));

    std::ifstream settingsFile(data / "settings.json");
    nlohmann::json settings = nlohmann::json::parse(settingsFile);
    EXPECT_EQ(settings["Play_Time"], 1);
    EXPECT_EQ(settings["is_First_Open"], 0);
    EXPECT_EQ(settings["last_character_done"], 0);
    EXPECT_EQ(settings["StartTimeCount"], 1);
    EXPECT_EQ(settings["FinishTimeCount"], 1);
    EXPECT_EQ(settings["ads_interval"], 25);
    EXPECT_EQ(settings["resume_ads"], 1);
    fs::remove_all(data);
}
