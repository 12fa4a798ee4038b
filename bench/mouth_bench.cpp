// The busiest procedure on the mouth, the rinse: the cost of one frame while the water spray is held
// in the blue patient's mouth, its germs patrolling under the jet and the water rising (game logic,
// trigger areas, tweens and animation, no drawing). And the whole game played headless by the bot,
// five treatments from a fresh install, as a multiple of real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/OrthoView.h"
#include "game/frame/LaunchOptions.h"
#include "game/mouth/rinse/Bacteria.h"
#include "game/mouth/rinse/Water.h"
#include "game/mouth/rinse/WaterSpray.h"
#include "game/services/UMPManager.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"
#include "sdk/consent/LocalConsentService.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

void LoadProject() {
    engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
    std::string error;
    engine::ProjectSettings::Get().Load(error);
}

engine::Vec2 Screen(engine::Vec3 p) { return engine::OrthoView::Current().WorldToScreen({p.x, p.y}); }

// A fresh blue patient whose water spray is held over its germs' paths, the germs awake.
std::unique_ptr<engine::World> StartRinsing(WaterSpray*& spray) {
    engine::SettingsStore::Get().Reset();
    SceneController::Reset();
    LaunchOptions::Get() = {.patient = 0};
    // A region that asks no consent: the room is not paused behind the consent card.
    UMPManager::serviceFactory = [](engine::World& w) {
        return std::make_unique<sdk::LocalConsentService>(w, "", sdk::LocalConsentService::Config{.needsConsent = false});
    };
    auto world = std::make_unique<engine::World>(1);
    std::vector<std::string> errors;
    world->System<engine::SceneManager>().LoadScene(1, errors);
    auto steps = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world->Step(kFrame);
    };
    steps(2.5);
    Character* patient = SceneController::Instance()->_currentCharacter.get();
    for (int i = 0; i < 8 && patient->CurrentInstrument()->Type() != Configs::INSTRUMENT_TYPE::WATER_SPRAY; ++i) {
        patient->DoneSmallStep();
        steps(3);
    }
    spray = dynamic_cast<WaterSpray*>(patient->CurrentInstrument());
    if (!spray) return world;
    // The germs outlive the measurement, so every frame has all of them patrolling.
    for (auto& germ : spray->_listBacteria) germ->_health = 1 << 30;
    auto& input = engine::Input::Get();
    input.Press(Screen(spray->transform().position()));
    world->Step(kFrame);
    input.Move(Screen(spray->_listBacteria.back()->transform().position()));
    steps(0.2);
    return world;
}

void BM_RinseFrame(benchmark::State& state) {
    LoadProject();
    WaterSpray* spray = nullptr;
    auto world = StartRinsing(spray);
    if (!spray || !spray->_isPicking) {
        state.SkipWithError("the water spray was never taken");
        return;
    }
    for (auto _ : state) {
        // The finger follows the last germ, so the jet stays on it and the mouth keeps filling.
        engine::Input::Get().Move(Screen(spray->_listBacteria.back()->transform().position()));
        world->Step(kFrame);
        if (Water* water = spray->_waterMouth.get(); water && water->GetFullWater()) {
            state.PauseTiming();
            world.reset();
            world = StartRinsing(spray);
            state.ResumeTiming();
        }
    }
}
// The least of the repetitions beside the median: the noisy machine only ever adds time.
double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
BENCHMARK(BM_RinseFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", MinOf)->ReportAggregatesOnly(true);

// Game seconds per wall-clock second, reported as the counter "x_real_time".
void BM_FiveTreatmentsHeadless(benchmark::State& state) {
    namespace fs = std::filesystem;
    for (auto _ : state) {
        fs::path data = fs::temp_directory_path() / ("mouth_bench_" + std::to_string(::getpid()));
        fs::remove_all(data);
        engine::AppOptions options;
        options.headless = true;
        options.seed = 7;
        options.seedGiven = true;
        options.frames = 60 * 60 * 20;
        options.dataDir = data;
        options.contentDir = DENTIST_CONTENT_DIR;
        LaunchOptions::Get() = {.autoplay = true, .treatments = 5};
        auto start = std::chrono::steady_clock::now();
        long frames = 0;
        if (engine::Application::Begin(options))
            while (engine::Application::Frame()) ++frames;
        int code = engine::Application::End();
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        LaunchOptions::Get() = {};
        fs::remove_all(data);
        if (code != 0) {
            state.SkipWithError("the bot did not finish its five treatments");
            return;
        }
        state.SetIterationTime(wall);
        state.counters["game_seconds"] = static_cast<double>(frames) * kFrame;
        state.counters["x_real_time"] = static_cast<double>(frames) * kFrame / wall;
    }
}
BENCHMARK(BM_FiveTreatmentsHeadless)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3);
}  // namespace
