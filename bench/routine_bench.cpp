// One frame of the engine loop with 10,000 timed routines waiting.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {
class Waiter final : public engine::Component {
public:
    const engine::ComponentType& componentType() const override {
        static const engine::ComponentType type{"Waiter", nullptr, nullptr, {}, {}};
        return type;
    }
    engine::Routine Tick() {
        // At 1/60 s a step the wait lasts 216,000 steps, so a measured frame normally finds the
        // routines still waiting; the endless loop makes one that does wake wait again instead of
        // finishing.
        for (;;) co_await engine::WaitForSeconds(3600);
    }
};

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
    engine::World world;
    auto* obj = world.CreateGameObject("waiters");
    auto* w = obj->AddComponent<Waiter>();
    for (int i = 0; i < 10000; ++i) w->StartCoroutine(w->Tick());
    // Stepped once untimed, so first-frame work stays out of the measurement.
    world.Step(1 / 60.0f);
    for (auto _ : state) world.Step(1 / 60.0f);
}
BENCHMARK(BM_FrameWith10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
