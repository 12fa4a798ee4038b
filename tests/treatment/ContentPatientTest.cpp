// A patient made of content alone, as a level designer adds one: a copy of the blue patient with its
// stages in another order, appended to the game scene's list in a content folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "BotRun.h"
#include "engine/data/EnumNames.h"
#include "game/frame/Configs.h"
#include "game/frame/UserData.h"
#include "game/screens/CharacterUI.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"
#include "tests/frame/ContentCopy.h"

namespace fs = std::filesystem;

namespace {
// Notes the patients each home screen offers and each patient treated, in order.
class CardWatcher final : public engine::WorldSystem {
public:
    explicit CardWatcher(engine::World&) {}
    static inline std::set<int> offered;
    static inline std::vector<int> treated;
    void Step(engine::FramePhase phase) override {
        if (phase != engine::FramePhase::EndOfFrame || !SceneController::Exists()) return;
        SceneController* scene = SceneController::Instance();
        if (engine::Transform* cards = scene->_charUICont.get())
            for (engine::Transform* card : cards->children())
                if (CharacterUI* ui = card->gameObject().GetComponent<CharacterUI>()) offered.insert(ui->_charId);
        Character* patient = scene->_currentCharacter.get();
        if (patient && patient != last_.get()) treated.push_back(UserData::Instance()->CurrentCharIndex());
        last_ = patient;
    }

private:
    engine::Ref<Character> last_;
};

std::vector<std::string> EventNames(const fs::path& data) {
    std::vector<std::string> names;
    std::ifstream log(data / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
}

struct ContentPatientTest : ::testing::Test {
    test::ContentCopy content{"content_patient"};
    size_t teal = content.AddPatient("Teal", true, {"stage_rinse", "stage_debris", "stage_tartar", "stage_brush"});
    fs::path data = fs::temp_directory_path() / ("content_patient_data_" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(data); }
    void TearDown() override { fs::remove_all(data); }
};
}  // namespace

TEST_F(ContentPatientTest, TheAddedPatientIsTreatedInItsOwnStageOrderUnderItsOwnName) {
    ASSERT_EQ(RunBot(data, 3, {.patient = static_cast<int>(teal)}, nullptr, {}, content.dir), 0);
    std::vector<std::string> steps;
    for (const std::string& name : EventNames(data))
        if (name.starts_with("Start_Model_") || name.starts_with("Finish_Model_")) steps.push_back(name);
    EXPECT_EQ(steps, (std::vector<std::string>{"Start_Model_TEAL",
                                               "Start_Model_TEAL_WATER_SPRAY", "Finish_Model_TEAL_WATER_SPRAY",
                                               "Start_Model_TEAL_WATER_EXTRACTION", "Finish_Model_TEAL_WATER_EXTRACTION",
                                               "Start_Model_TEAL_TWEEZERS", "Finish_Model_TEAL_TWEEZERS",
                                               "Start_Model_TEAL_DENTAL_FLOSS", "Finish_Model_TEAL_DENTAL_FLOSS",
                                               "Start_Model_TEAL_TARTAR", "Finish_Model_TEAL_TARTAR",
                                               "Start_Model_TEAL_TOOTH_BRUSH", "Finish_Model_TEAL_TOOTH_BRUSH",
                                               "Finish_Model_TEAL"}));
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(data / "settings.json"));
    EXPECT_EQ(settings["last_character_done"], teal) << "saved under its place in the list";
}

// From a fresh install the bot plays on, picking cards as a child would: the added patient comes up
// on the home cards, and every patient's events keep the name its number always had.
TEST_F(ContentPatientTest, HomeCardsOfferTheAddedPatientAndTheFiveKeepTheirEventNames) {
    CardWatcher::offered.clear();
    CardWatcher::treated.clear();
    ASSERT_EQ(RunBot(data, 5, {.treatments = 6}, [](engine::World& world) { world.System<CardWatcher>(); }, {}, content.dir), 0);
    EXPECT_EQ(CardWatcher::offered.count(static_cast<int>(teal)), 1u) << "offered on a home screen";
    EXPECT_EQ(CardWatcher::treated.size(), 6u);
    auto nameOf = [this](int i) -> std::string {
        if (i < 5) return std::string(engine::EnumName(static_cast<Configs::CHARACTER_NAME>(i)));
        return static_cast<size_t>(i) == teal ? "TEAL" : "PURPLE";
    };
    std::vector<std::string> expected, started;
    for (int i : CardWatcher::treated) expected.push_back("Start_Model_" + nameOf(i));
    for (const std::string& name : EventNames(data))
        if (name.starts_with("Start_Model_") && name.find('_', 12) == std::string::npos) started.push_back(name);
    EXPECT_EQ(started, expected);
}
