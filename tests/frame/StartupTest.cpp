/*
 * Tests start-up mostly from outside, running the built program as a child process and judging its
 * exit status and printed text. One test instead loads the start-up scene in this process and
 * steps it frame by frame until the game scene takes over. Tests that need faulty or extended
 * content change a temporary copy, so the shipped files stay as they are. A content problem must
 * end with exit status 1 and a message naming the file and the path inside it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ContentCopy.h"
#include "GameProcess.h"
#include "engine/data/Resources.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "game/screens/Loading.h"

namespace fs = std::filesystem;

using test::RunGame;
using test::TempDir;

TEST(StartupTest, HeadlessRunLoadsTheGameSceneAndKeepsTheSettingsFile) {
    // A folder of its own keeps the run away from the player's real settings and guarantees that
    // the first start finds no file.
    fs::path data = TempDir("startup_data");
    std::string log;
    ASSERT_EQ(RunGame("--headless --frames 120 --seed 1 --data-dir " + data.string(), &log), 0) << log;
    EXPECT_NE(log.find("Scene 1 (scenes/game) loaded"), std::string::npos) << log;
    ASSERT_TRUE(fs::exists(data / "settings.json"));

    // The second run reads back what the first left, and keeps values it does not touch.
    {
        std::ifstream in(data / "settings.json");
        nlohmann::json j = nlohmann::json::parse(in);
        // The document is fully parsed before the output stream truncates the same path, and that
        // stream closes at the end of its statement, so the second run sees the complete file.
        j["current_coin"] = 77;
        std::ofstream(data / "settings.json") << j.dump();
    }
    ASSERT_EQ(RunGame("--headless --frames 10 --data-dir " + data.string(), &log), 0) << log;
    std::ifstream in(data / "settings.json");
    EXPECT_EQ(nlohmann::json::parse(in)["current_coin"], 77);
    fs::remove_all(data);
}

TEST(StartupTest, ShippedContentPassesTheCheck) {
    std::string log;
    EXPECT_EQ(RunGame("--check-content", &log), 0) << log;
}

TEST(StartupTest, ABrokenContentCopyFailsTheCheckNamingFileAndPath) {
    fs::path copy = TempDir("broken_content");
    // The target folder already exists, so the recursive copy puts the contents directly into it
    // and not into a subfolder.
    fs::copy(DENTIST_CONTENT_DIR, copy, fs::copy_options::recursive);
    {
        std::ifstream in(copy / "scenes/game.json");
        nlohmann::json j = nlohmann::json::parse(in);
        // The indices used here are the ones the message must repeat: objects[0].components[0],
        // then the field name.
        j["objects"][0]["components"][0]["_noSuchField"] = 1;
        std::ofstream(copy / "scenes/game.json") << j.dump(2);
    }
    std::string log;
    // Compared with exactly 1 and not just non-zero: a crash gives another status and must not
    // pass for a reported problem.
    EXPECT_EQ(RunGame("--check-content --content-dir " + copy.string(), &log), 1);
    EXPECT_NE(log.find("scenes/game.json: objects[0].components[0]._noSuchField: unknown field"), std::string::npos) << log;

    // The game itself answers the same problem with one clear message and a failing exit code.
    fs::path data = TempDir("broken_data");
    // The same broken copy is now started instead of checked. It must stop with an error even
    // though 30 frames were asked for.
    EXPECT_EQ(RunGame("--headless --frames 30 --content-dir " + copy.string() + " --data-dir " + data.string(), &log), 1);
    EXPECT_NE(log.find("Cannot load the game: scenes/game.json"), std::string::npos) << log;
    fs::remove_all(copy);
    fs::remove_all(data);
}

TEST(StartupTest, GameManagerKeepsItselfAndLoadsTheGameSceneAsynchronously) {
    // The content root comes first because the project settings and the scenes are read from below
    // it.
    engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
    std::string error;
    ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
    engine::SettingsStore::Get().Reset();
    engine::World world(1);
    auto& scenes = world.System<engine::SceneManager>();
    std::vector<std::string> errors;
    ASSERT_TRUE(scenes.LoadScene(0, errors));
    // No frame has been stepped yet, so both values must have been set while the scene was
    // loading.
    EXPECT_EQ(world.time().targetFrameRate, 60);
    EXPECT_EQ(world.time().vSyncCount, 0);
    engine::GameObject* manager = world.FindRoot("GameManager");
    ASSERT_NE(manager, nullptr);
    // The start-up scene's loading picture is there from the first frame and its bar follows the
    // build of the game scene, one root a frame, up to full just before the game scene takes over.
    Loading* picture = world.FindObjectOfType<Loading>();
    ASSERT_NE(picture, nullptr);
    engine::Image* bar = picture->_loadingProgress.get();
    ASSERT_NE(bar, nullptr);
    std::vector<float> drawn;  // the bar as each frame of the start-up scene is drawn
    // The cap of 60 frames turns a load that never finishes into a failed check below instead of a
    // hang.
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(1 / 60.0f);
        // Leaves before the bar is read, because `bar` belongs to the start-up scene and that
        // scene has just been replaced.
        if (scenes.activeSceneIndex() == 1) break;
        drawn.push_back(bar->fillAmount());
    }
    EXPECT_EQ(scenes.activeSceneIndex(), 1);
    ASSERT_GT(drawn.size(), 3u);  // over several frames, not at once
    // is_sorted accepts equal neighbours, so the bar may stand still for a frame but must not go
    // back.
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
    EXPECT_LT(drawn.front(), 0.5f);
    EXPECT_GT(drawn.back(), 0.85f);
    // The same pointer as before the change of scene, so the manager was carried over and not
    // built anew.
    EXPECT_EQ(world.FindRoot("GameManager"), manager);
    EXPECT_NE(world.FindRoot("UserData"), nullptr);
    EXPECT_NE(world.FindObjectOfType<Loading>(), picture) << "the game scene brings its own loading screen";
}

namespace {
using test::ComponentOf;
using test::ContentCopy;
using test::Json;
using test::PatientList;

// Edits the BigStep of the stage `stage` of the patient file `patient` (under prefabs/Patients/).
void EditStage(const ContentCopy& content, const std::string& patient, const std::string& stage, const std::function<void(Json&)>& change) {
    // `stage` must be an id that occurs in the patient file: NodeWithId returns null for an
    // unknown one, and the result is dereferenced here.
    content.Edit("prefabs/Patients/" + patient + ".json", [&](Json& prefab) { change(ComponentOf(*test::NodeWithId(prefab, stage), "BigStep")); });
}
}  // namespace

// Content the game cannot run fails the check, so that what the checker passes, the game runs.
TEST(StartupTest, TheCheckKnowsTheGamesOwnRules) {
    struct Case {
        // One function makes the edit and returns the message, because some messages depend on the
        // edit, such as the patient number AddPatient hands back.
        std::function<std::string(const ContentCopy& content)> change;  // returns what the check must say
    };
    const Case cases[] = {
        {[](const ContentCopy& c) {
             c.Edit("scenes/game.json", [](Json& g) { g["objects"] = Json::array(); });
             return "scenes/game.json: (top): no SceneController";
         }},
        {[](const ContentCopy& c) {
             // The shipped project lists two scenes, so the appended duplicate sits at index 2.
             c.Edit("project.json", [](Json& project) { project["scenes"].push_back("scenes/game"); });
             return "project.json: scenes[2]: \"scenes/game\" is listed twice";
         }},
        {[](const ContentCopy& c) {
             c.Edit("scenes/game.json", [](Json& g) { PatientList(g) = Json::array({"Patients/Blue"}); });
             return "scenes/game.json: DataCenter._listCharacters: lists 1 patients, the game needs at least 2";
         }},
        {[](const ContentCopy& c) {
             // Without card entries the figure list stays one short. `n` is the number of patients
             // before the addition, which is both the new patient's index and the first missing
             // entry.
             size_t n = c.AddPatient("Teal", false);
             return "prefabs/Screens/CharacterCard.json: CharacterUI._charSkeletonArr[" + std::to_string(n) +
                    "]: no card figure for patient " + std::to_string(n) + " (Patients/Extra)";
         }},
        {[](const ContentCopy& c) {
             // Written in lower case to show that names clash regardless of case; the message
             // gives the upper-case form.
             c.AddPatient("blue");
             return "prefabs/Patients/Extra.json: name: another patient is named BLUE too";
         }},
        {[](const ContentCopy& c) {
             c.AddPatient("Sky Blue");
             return "prefabs/Patients/Extra.json: name: the patient's name goes into its analytics events: letters, "
                    "digits or _ only, got \"SKY BLUE\"";
         }},
        {[](const ContentCopy& c) {
             EditStage(c, "Orange", "stage_canker", [](Json& stage) { stage.erase("_isCankerSore"); });
             return "prefabs/Patients/Orange.json: Character._listBigStep[1]._isCankerSore: the COTTON_SWAB works in the lip close-up";
         }},
        {[](const ContentCopy& c) {
             // The rule works in both directions. The stage still has its machine, so a false flag
             // contradicts it.
             EditStage(c, "Orange", "stage_sprayer", [](Json& stage) { stage["_isHasOtherMachine"] = false; });
             return "prefabs/Patients/Orange.json: Character._listBigStep[3]._isHasOtherMachine: true exactly when the stage has the SPRAYER_MACHINE";
         }},
        {[](const ContentCopy& c) {
             EditStage(c, "Pink", "stage_implants", [](Json& stage) { stage.erase("_isCheckSpecialInstrument"); });
             return "prefabs/Patients/Pink.json: Character._listBigStep[2]._isCheckSpecialInstrument: implants and brackets do one job together";
         }},
        {[](const ContentCopy& c) {
             // The edit is in the shared instrument prefab, but the message names the patient
             // file, since the rule concerns the tooth's use within a particular stage. Erasing
             // the flag is enough to break it, so an absent _isNeedOrder does not count as false.
             c.Edit("prefabs/Instruments/CeramicTooth.json", [](Json& tooth) { ComponentOf(tooth, "CeramicTooth").erase("_isNeedOrder"); });
             return "prefabs/Patients/Pink.json: Character._listBigStep[2].children[0] (CeramicTooth, CERAMIC_TOOTH): shares the job "
                    "of an _isCheckSpecialInstrument stage: it needs _isNeedOrder false";
         }},
        {[](const ContentCopy& c) {
             EditStage(c, "Yellow", "stage_surgery", [](Json& stage) { stage.erase("_isToothSurgery"); });
             return "prefabs/Patients/Yellow.json: Character._listBigStep[0]._isToothSurgery: the NEEDLE and the KNIFE work in the gum close-up";
         }},
        {[](const ContentCopy& c) {
             // The at() calls throw if the override is not where it is expected, so a change in
             // the shipped content shows up as an error and not as an edit that did nothing.
             c.Edit("prefabs/Patients/Yellow.json", [](Json& prefab) {
                 test::NodeWithId(prefab, "cotton2")->at("overrides").at("").at("Cotton").erase("_isNeedOrder");
             });
             return "prefabs/Patients/Yellow.json: Character._listBigStep[0].children[3] (Cotton, COTTON): on the tray but no small "
                    "step: it needs _isNeedOrder false";
         }},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so one edit cannot cause another's message. The folder name
        // can repeat because the copy is deleted at the end of each round.
        ContentCopy copy("rules_content");
        std::string says = c.change(copy);
        SCOPED_TRACE(says);
        std::string log;
        EXPECT_EQ(RunGame("--check-content --content-dir " + copy.dir.string(), &log), 1);
        EXPECT_NE(log.find(says), std::string::npos) << log;
    }
}

// A patient appended in content alone is a patient of the game: checked, numbered after the others.
TEST(StartupTest, APatientAddedInContentPassesTheCheck) {
    ContentCopy copy("added_patient_content");
    // The card entries are added by default here, which is what separates this from the failing
    // Teal case above. The stages keep the blue patient's order.
    copy.AddPatient("Teal");
    std::string log;
    EXPECT_EQ(RunGame("--check-content --content-dir " + copy.dir.string(), &log), 0) << log;
}
