#pragma once
// The real game scene with one patient in the treatment room, stepped frame by frame: the fixture of
// every test of the room's rules and of the procedures.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Input.h"
#include "engine/render/OrthoView.h"
#include "game/frame/LaunchOptions.h"
#include "game/services/UMPManager.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"
#include "sdk/consent/LocalConsentService.h"
#include "tests/screens/Finger.h"

struct TreatmentWorld : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    std::unique_ptr<engine::World> world;
    SceneController* scene = nullptr;
    Character* patient = nullptr;

    // Loads the game scene straight into a treatment of `index`, its first stage on the tray and the
    // tray up.
    void StartPatient(int index, uint64_t seed = 1) {
        LoadGameScene({.patient = index}, seed);
        Seconds(2.5);
        scene = SceneController::Instance();
        patient = scene->_currentCharacter.get();
        ASSERT_NE(patient, nullptr);
    }
    // Loads the game scene from a fresh install and waits for the first loading screen to end on
    // the home screen.
    void StartAtHome(uint64_t seed = 1) {
        LoadGameScene({}, seed);
        Seconds(3.1);
        scene = SceneController::Instance();
        ASSERT_TRUE(scene->_homeUI->activeSelf());
    }
    void LoadGameScene(LaunchOptions launch, uint64_t seed) {
        engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
        std::string error;
        ASSERT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
        engine::SettingsStore::Get().Reset();
        SceneController::Reset();
        LaunchOptions::Get() = launch;
        // A region that asks no consent: the room is not paused behind the consent card.
        UMPManager::serviceFactory = [](engine::World& w) {
            return std::make_unique<sdk::LocalConsentService>(w, "", sdk::LocalConsentService::Config{.needsConsent = false});
        };
        world = std::make_unique<engine::World>(seed);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->System<engine::SceneManager>().LoadScene(1, errors));
    }
    // Presses and releases the pointer over the centre of a UI button, as a finger would.
    void Tap(engine::Button& button) { TapButton(*world, button, kFrame); }
    // Starts `index` and finishes its small steps until `kind` is current, its stage on the tray.
    void StartAtInstrument(int index, Configs::INSTRUMENT_TYPE kind) {
        StartPatient(index);
        for (int step = 0; step < 20 && patient->CurrentInstrument()->Type() != kind; ++step) {
            patient->DoneSmallStep();
            Seconds(3.0);  // the old stage has left the tray and the new one is up
        }
        ASSERT_EQ(patient->CurrentInstrument()->Type(), kind);
    }
    // Takes `instrument` from the tray and holds it at `at`.
    void Hold(InstrumentsController& instrument, engine::Vec3 at) {
        auto& input = engine::Input::Get();
        input.Press(Screen(instrument.transform().position()));
        world->Step(kFrame);
        ASSERT_EQ(scene->GetPickingInstrument(), &instrument);
        input.Move(Screen(at));
        world->Step(kFrame);
    }
    // The held instrument moves in this frame; its sensor reports at the start of the next.
    void MoveTo(engine::Vec3 at) {
        engine::Input::Get().Move(Screen(at));
        world->Step(kFrame);
        world->Step(kFrame);
    }
    void Release() {
        engine::Input::Get().Release(engine::Input::Get().pointerPosition());
        world->Step(kFrame);
    }
    void TearDown() override {
        world.reset();
        UMPManager::serviceFactory = nullptr;
        LaunchOptions::Get() = {};
        engine::SettingsStore::Get().Reset();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world->Step(kFrame);
    }
    engine::Vec2 Screen(engine::Vec3 p) { return engine::OrthoView::Current().WorldToScreen({p.x, p.y}); }
    ProgressBar* Bar() { return scene->_progressBar.get(); }
    template <class T>
    T* Current() { return dynamic_cast<T*>(patient->CurrentInstrument()); }

    // The finger down on a world point, then gliding through points, one stretch of `seconds` each
    // with a step every frame, so that it passes over everything between.
    void Press(engine::Vec3 at) {
        engine::Input::Get().Press(Screen(at));
        world->Step(kFrame);
    }
    void Glide(std::initializer_list<engine::Vec3> through, double seconds = 0.25) {
        for (engine::Vec3 to : through) {
            engine::Vec3 from = engine::Input::Get().pointerWorldPosition();
            int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
            for (int i = 1; i <= frames; ++i) {
                engine::Input::Get().Move(Screen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))));
                world->Step(kFrame);
            }
        }
    }
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& e : world->System<engine::AudioSystem>().Log()) n += e.clip == clip && e.kind != engine::AudioEvent::Kind::Stop;
        return n;
    }
};
