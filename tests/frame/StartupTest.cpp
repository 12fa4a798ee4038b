#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>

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
    fs::path data = TempDir("startup_data");
    std::string log;
    ASSERT_EQ(RunGame("--headless --frames 120 --seed 1 --data-dir " + data.string(), &log), 0) << log;
    EXPECT_NE(log.find("Scene 1 (scenes/game) loaded"), std::string::npos) << log;
    ASSERT_TRUE(fs::exists(data / "settings.json"));

    // The second run reads back what the first left, and keeps values it does not touch.
    {
        std::ifstream in(data / "settings.json");
        nlohmann::json j = nlohmann::json::parse(in);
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
    fs::copy(DENTIST_CONTENT_DIR, copy, fs::copy_options::recursive);
    {
        std::ifstream in(copy / "scenes/game.json");
        nlohmann::json j = nlohmann::json::parse(in);
        j["objects"][0]["components"][0]["_noSuchField"] = 1;
        std::ofstream(copy / "scenes/game.json") << j.dump(2);
    }
    std::string log;
    EXPECT_EQ(RunGame("--check-content --content-dir " + copy.string(), &log), 1);
    EXPECT_NE(log.find("scenes/game.json: objects[0].components[0]._noSuchField: unknown field"), std::string::npos) << log;

    // The game itself answers the same problem with one clear message and a failing exit code.
    fs::path data = TempDir("broken_data");
    EXPECT_EQ(RunGame("--headless --frames 30 --content-dir " + copy.string() + " --data-dir " + data.string(), &log), 1);
    EXPECT_NE(log.find("Cannot load the game: scenes/game.json"), std::string::npos) << log;
    fs::remove_all(copy);
    fs::remove_all(data);
}

TEST(StartupTest, GameManagerKeepsItselfAndLoadsTheGameSceneAsynchronously) {
    engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
    std::string error;
    ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
    engine::SettingsStore::Get().Reset();
    engine::World world(1);
    auto& scenes = world.System<engine::SceneManager>();
    std::vector<std::string> errors;
    ASSERT_TRUE(scenes.LoadScene(0, errors));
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
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(1 / 60.0f);
        if (scenes.activeSceneIndex() == 1) break;
        drawn.push_back(bar->fillAmount());
    }
    EXPECT_EQ(scenes.activeSceneIndex(), 1);
    ASSERT_GT(drawn.size(), 3u);  // over several frames, not at once
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
    EXPECT_LT(drawn.front(), 0.5f);
    EXPECT_GT(drawn.back(), 0.85f);
    EXPECT_EQ(world.FindRoot("GameManager"), manager);
    EXPECT_NE(world.FindRoot("UserData"), nullptr);
    EXPECT_NE(world.FindObjectOfType<Loading>(), picture) << "the game scene brings its own loading screen";
}

// Content the game cannot run fails the check, so that what the checker passes, the game runs.
TEST(StartupTest, TheCheckKnowsTheGamesOwnRules) {
    struct Case {
        std::function<void(nlohmann::json& project, nlohmann::json& game)> change;
        const char* says;
    };
    const Case cases[] = {
        {[](nlohmann::json&, nlohmann::json& game) { game["objects"] = nlohmann::json::array(); },
         "scenes/game.json: (top): no SceneController"},
        {[](nlohmann::json& project, nlohmann::json&) { project["scenes"].push_back("scenes/game"); },
         "project.json: scenes[2]: \"scenes/game\" is listed twice"},
        {[](nlohmann::json&, nlohmann::json& game) {
             for (auto& o : game["objects"])
                 if (o.contains("components"))
                     for (auto& c : o["components"])
                         if (c["type"] == "DataCenter") c["_listCharacters"].erase(4);
         },
         "scenes/game.json: DataCenter._listCharacters: lists 4 patients, the game has 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        fs::path copy = TempDir("rules_content");
        fs::copy(DENTIST_CONTENT_DIR, copy, fs::copy_options::recursive);
        nlohmann::json project = nlohmann::json::parse(std::ifstream(copy / "project.json"));
        nlohmann::json game = nlohmann::json::parse(std::ifstream(copy / "scenes/game.json"));
        c.change(project, game);
        std::ofstream(copy / "project.json") << project.dump();
        std::ofstream(copy / "scenes/game.json") << game.dump();
        std::string log;
        EXPECT_EQ(RunGame("--check-content --content-dir " + copy.string(), &log), 1);
        EXPECT_NE(log.find(c.says), std::string::npos) << log;
        fs::remove_all(copy);
    }
}
