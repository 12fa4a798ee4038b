// Plays patient 0 from start-up to the end of its treatment with the autoplay bot, in this process,
// and watches what a child would see and hear on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BotRun.h"
#include "engine/audio/AudioSystem.h"
#include "game/procedure/InstrumentsController.h"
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
                                          [&](const engine::AudioEvent& e) { return e.clip == clip && e.kind != engine::AudioEvent::Kind::Stop; }));
}
}  // namespace

TEST(PlaythroughTest, TheBotTreatsTheBluePatientFromStartToEnd) {
    fs::path data = fs::temp_directory_path() / ("playthrough_" + std::to_string(::getpid()));
    fs::remove_all(data);
    int code = RunBot(data, 1, {.patient = 0}, [](engine::World& world) { world.System<Observer>(); });
    ASSERT_EQ(code, 0);

    // The small steps in plan order, each filling its bar.
    const std::vector<std::string> plan{"TOOTH_BRUSH", "TARTAR", "TWEEZERS", "DENTAL_FLOSS", "WATER_SPRAY", "WATER_EXTRACTION"};
    ASSERT_EQ(Observer::steps.size(), plan.size());
    for (size_t i = 0; i < plan.size(); ++i) EXPECT_EQ(Observer::steps[i].instrument, plan[i]);
    for (const auto& step : Observer::steps) EXPECT_GE(step.bestPercent, 0.95f) << step.instrument;
    // Each stage left the tray before the next came onto it.
    EXPECT_EQ(Observer::trayStages, (std::vector<std::string>{"BrushStage", "TartarStage", "DebrisStage", "RinseStage"}));

    EXPECT_EQ(CountSound("sounds/table_show"), 4);           // one slide-in per stage
    EXPECT_EQ(CountSound("sounds/finish_task"), 2);          // one per small step but a stage's last
    EXPECT_EQ(CountSound("sounds/win"), 4);                  // one per stage, in place of the step's
    // Four dirty and three hard teeth, three pieces of debris taken, the water drained.
    EXPECT_EQ(CountSound("sounds/star_eff"), 11);
    EXPECT_EQ(CountSound("sounds/tweezers_take_trash"), 3);
    EXPECT_EQ(CountSound("sounds/dental_floss_take_food"), 2);
    int germDeaths = CountSound("sounds/germ_die_1") + CountSound("sounds/germ_die_2") + CountSound("sounds/germ_die_3");
    EXPECT_EQ(germDeaths, 4);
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
                                                "Start_Model_BLUE_TWEEZERS", "Finish_Model_BLUE_TWEEZERS",
                                                "Start_Model_BLUE_DENTAL_FLOSS", "Finish_Model_BLUE_DENTAL_FLOSS",
                                                "Start_Model_BLUE_WATER_SPRAY", "Finish_Model_BLUE_WATER_SPRAY",
                                                "Start_Model_BLUE_WATER_EXTRACTION", "Finish_Model_BLUE_WATER_EXTRACTION",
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

// The green and the yellow patients: every small step logs its start and then its finish, and the
// tooth repairs come in the order of the plan.
TEST(PlaythroughTest, TheBotRepairsTheGreenAndYellowPatientsStepByStep) {
    const struct {
        int patient;
        uint64_t seed;
        std::vector<std::string> repairs;  // in plan order; other stages may come between
    } rows[] = {
        {1, 2, {"DRILL", "MEDICAL_CEMENT", "UV_LIGHT", "CREAM", "GRINDING_MACHINE", "TOOTH_BRUSH"}},
        {4, 9, {"TARTAR", "DRILL", "MEDICAL_CEMENT", "UV_LIGHT"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("patient " + std::to_string(row.patient));
        fs::path data = fs::temp_directory_path() / ("playthrough_repairs_" + std::to_string(::getpid()));
        fs::remove_all(data);
        ASSERT_EQ(RunBot(data, row.seed, {.patient = row.patient}, nullptr), 0);
        std::string model = std::string(engine::EnumName(static_cast<Configs::CHARACTER_NAME>(row.patient)));
        std::string start = "Start_Model_" + model + "_", finish = "Finish_Model_" + model + "_";
        std::vector<std::string> steps;
        std::ifstream log(data / "analytics.jsonl");
        std::string open;  // the step started and not yet finished
        for (std::string line; std::getline(log, line);) {
            std::string name = nlohmann::json::parse(line)["name"];
            if (name.starts_with(start)) {
                EXPECT_EQ(open, "") << name << " started inside " << open;
                open = name.substr(start.size());
            } else if (name.starts_with(finish)) {
                EXPECT_EQ(name.substr(finish.size()), open);
                steps.push_back(open);
                open.clear();
            }
        }
        EXPECT_EQ(open, "");
        auto next = steps.begin();
        for (const std::string& repair : row.repairs) {
            next = std::find(next, steps.end(), repair);
            ASSERT_NE(next, steps.end()) << repair << " missing or out of order";
        }
        fs::remove_all(data);
    }
}

// The purple patient is made of content alone: the bot treats it through its four stages, its
// events in the order of its plan.
TEST(PlaythroughTest, TheBotTreatsThePurplePatientStageByStage) {
    fs::path data = fs::temp_directory_path() / ("playthrough_purple_" + std::to_string(::getpid()));
    fs::remove_all(data);
    ASSERT_EQ(RunBot(data, 3, {.patient = 5}, nullptr), 0);
    std::vector<std::string> events;
    std::ifstream log(data / "analytics.jsonl");
    for (std::string line; std::getline(log, line);)
        if (std::string name = nlohmann::json::parse(line)["name"]; name.find("_Model_") != std::string::npos) events.push_back(name);
    EXPECT_EQ(events, (std::vector<std::string>{"Start_Model_PURPLE",
                                                "Start_Model_PURPLE_TWEEZERS", "Finish_Model_PURPLE_TWEEZERS",
                                                "Start_Model_PURPLE_DENTAL_FLOSS", "Finish_Model_PURPLE_DENTAL_FLOSS",
                                                "Start_Model_PURPLE_CREAM", "Finish_Model_PURPLE_CREAM",
                                                "Start_Model_PURPLE_GRINDING_MACHINE", "Finish_Model_PURPLE_GRINDING_MACHINE",
                                                "Start_Model_PURPLE_COTTON_SWAB", "Finish_Model_PURPLE_COTTON_SWAB",
                                                "Start_Model_PURPLE_TOOTH_BRUSH", "Finish_Model_PURPLE_TOOTH_BRUSH",
                                                "Finish_Model_PURPLE"}));
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(data / "settings.json"));
    EXPECT_EQ(settings["last_character_done"], 5);
    fs::remove_all(data);
}
