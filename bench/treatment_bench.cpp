// The cost of one frame while the bot works one instrument: brushing the blue patient's teeth,
// the busiest of the placing procedures, the orange patient's braces (brackets glued, wires
// growing, teeth turning), the green patient's drilling and polishing, and the yellow patient's
// gum surgery in its close-up: the needle among its pulsing points, the antiseptic spray fading the
// cut under its mist. Game logic, trigger areas, tweens and animation, no drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "game/frame/LaunchOptions.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct Work {
    int patient;
    Configs::INSTRUMENT_TYPE kind;
    bool held;  // only the frames in which the instrument is held count
};
constexpr Work kBrushing{0, Configs::INSTRUMENT_TYPE::TOOTH_BRUSH, true};
constexpr Work kBraces{3, Configs::INSTRUMENT_TYPE::BRACES, false};
// The busiest tooth repairs: the drill ticks every 0.05 s with its whine and jiggle, the polisher
// fades two overlays every 0.2 s while it spins.
constexpr Work kDrilling{1, Configs::INSTRUMENT_TYPE::DRILL, true};
constexpr Work kPolishing{1, Configs::INSTRUMENT_TYPE::GRINDING_MACHINE, true};
constexpr Work kInjecting{4, Configs::INSTRUMENT_TYPE::NEEDLE, true};
constexpr Work kHealing{4, Configs::INSTRUMENT_TYPE::MEDICAL_SPRAY, true};

bool Working(const Work& work) {
    if (!SceneController::Exists()) return false;
    Character* patient = SceneController::Instance()->_currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    return current && current->Type() == work.kind && (!work.held || current->_isPicking);
}

// A fresh game in which the bot has just started the work.
std::unique_ptr<engine::World> StartWorking(const Work& work) {
    engine::SettingsStore::Get().Reset();
    SceneController::Reset();
    auto world = std::make_unique<engine::World>(1);
    std::vector<std::string> errors;
    world->System<engine::SceneManager>().LoadScene(0, errors);
    for (int i = 0; i < 60 * 90 && !Working(work); ++i) world->Step(kFrame);
    return world;
}

void WorkFrames(benchmark::State& state, const Work& work) {
    engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
    std::string error;
    engine::ProjectSettings::Get().Load(error);
    LaunchOptions::Get() = {.patient = work.patient, .autoplay = true, .treatments = 1};
    auto world = StartWorking(work);
    if (!Working(work)) {
        state.SkipWithError("the bot never started the work");
        return;
    }
    for (auto _ : state) {
        world->Step(kFrame);
        if (!Working(work)) {
            state.PauseTiming();
            world.reset();
            world = StartWorking(work);
            state.ResumeTiming();
        }
    }
}

// The least of the repetitions beside the median: the noisy machine only ever adds time.
double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
void Repeated(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", MinOf)->ReportAggregatesOnly(true);
}

void BM_BrushingFrame(benchmark::State& state) { WorkFrames(state, kBrushing); }
void BM_BracesFrame(benchmark::State& state) { WorkFrames(state, kBraces); }
void BM_DrillingFrame(benchmark::State& state) { WorkFrames(state, kDrilling); }
void BM_PolishingFrame(benchmark::State& state) { WorkFrames(state, kPolishing); }
BENCHMARK(BM_BrushingFrame)->Apply(Repeated);
BENCHMARK(BM_BracesFrame)->Apply(Repeated);
BENCHMARK(BM_DrillingFrame)->Apply(Repeated);
BENCHMARK(BM_PolishingFrame)->Apply(Repeated);
void BM_SurgeryNeedleFrame(benchmark::State& state) { WorkFrames(state, kInjecting); }
void BM_SurgerySprayFrame(benchmark::State& state) { WorkFrames(state, kHealing); }
BENCHMARK(BM_SurgeryNeedleFrame)->Apply(Repeated);
BENCHMARK(BM_SurgerySprayFrame)->Apply(Repeated);
}  // namespace
