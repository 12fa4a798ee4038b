// The cost of one frame while the bot brushes the blue patient's teeth: game logic, trigger areas,
// tweens and animation, no drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "game/frame/LaunchOptions.h"
#include "game/teeth/InstrumentsController.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

bool Brushing() {
    if (!SceneController::Exists()) return false;
    Character* patient = SceneController::Instance()->_currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    return current && current->Type() == Configs::INSTRUMENT_TYPE::TOOTH_BRUSH && current->_isPicking;
}

// A fresh game that has just started brushing.
std::unique_ptr<engine::World> StartBrushing() {
    engine::SettingsStore::Get().Reset();
    SceneController::Reset();
    auto world = std::make_unique<engine::World>(1);
    std::vector<std::string> errors;
    world->System<engine::SceneManager>().LoadScene(0, errors);
    for (int i = 0; i < 60 * 30 && !Brushing(); ++i) world->Step(kFrame);
    return world;
}

void BM_BrushingFrame(benchmark::State& state) {
    engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
    std::string error;
    engine::ProjectSettings::Get().Load(error);
    LaunchOptions::Get() = {.patient = 0, .autoplay = true, .treatments = 1};
    auto world = StartBrushing();
    if (!Brushing()) {
        state.SkipWithError("the bot never started brushing");
        return;
    }
    for (auto _ : state) {
        world->Step(kFrame);
        if (!Brushing()) {
            state.PauseTiming();
            world.reset();
            world = StartBrushing();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BrushingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
