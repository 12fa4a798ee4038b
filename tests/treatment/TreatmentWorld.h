#pragma once
// The real game scene with one patient in the treatment room, stepped frame by frame: the fixture of
// every test of the room's rules and of the procedures.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/OrthoView.h"
#include "game/frame/LaunchOptions.h"
#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

struct TreatmentWorld : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    std::unique_ptr<engine::World> world;
    SceneController* scene = nullptr;
    Character* patient = nullptr;

    // Loads the game scene straight into a treatment of `index`, its first stage on the tray and the
    // tray up.
    void StartPatient(int index, uint64_t seed = 1) {
        engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
        engine::SettingsStore::Get().Reset();
        SceneController::Reset();
        LaunchOptions::Get() = {.patient = index};
        world = std::make_unique<engine::World>(seed);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->System<engine::SceneManager>().LoadScene(1, errors));
        Seconds(2.5);
        scene = SceneController::Instance();
        patient = scene->_currentCharacter.get();
        ASSERT_NE(patient, nullptr);
    }
    void TearDown() override {
        world.reset();
        LaunchOptions::Get() = {};
        engine::SettingsStore::Get().Reset();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world->Step(kFrame);
    }
    engine::Vec2 Screen(engine::Vec3 p) { return engine::OrthoView::Current().WorldToScreen({p.x, p.y}); }
    ProgressBar* Bar() { return scene->_progressBar.get(); }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& e : world->System<engine::AudioSystem>().Log()) n += e.clip == clip;
        return n;
    }
};
