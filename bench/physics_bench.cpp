// Cost of the trigger areas per frame: 200 moving colliders, each with a body, over 100 static ones,
// stepped as a whole world frame at 1/60 s. The point query a press makes is measured beside it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kStatic = 100;
constexpr int kMoving = 200;
constexpr float kFrame = 1.0f / 60.0f;

long g_events = 0;

// Counts what the movers hear, as a listening game component would.
class EventCounter final : public engine::Component {
    COMPONENT_TYPE(EventCounter)
public:
    void OnTriggerEnter2D(engine::Collider2D*) override { ++g_events; }
    void OnTriggerExit2D(engine::Collider2D*) override { ++g_events; }
};

DEFINE_COMPONENT(EventCounter) {}

struct Scene {
    engine::World world{1};
    std::vector<engine::GameObject*> movers;
    float time = 0;

    Scene() {
        // Static boxes on a 10 x 10 grid, 2 units apart.
        for (int i = 0; i < kStatic; ++i) {
            engine::GameObject* obj = world.CreateGameObject("Static");
            obj->transform().SetPosition({static_cast<float>(i % 10) * 2, static_cast<float>(i / 10) * 2});
            obj->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
        }
        for (int i = 0; i < kMoving; ++i) {
            engine::GameObject* obj = world.CreateGameObject("Mover");
            obj->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
            obj->AddComponent<engine::Rigidbody2D>();
            obj->AddComponent<EventCounter>();
            movers.push_back(obj);
        }
        Move();
        world.Step(kFrame);
    }

    // Each mover circles its own centre at its own speed, so pairs begin and end all the time.
    void Move() {
        time += kFrame;
        for (size_t i = 0; i < movers.size(); ++i) {
            float centreX = static_cast<float>(i % 20) * 0.95f, centreY = static_cast<float>(i / 20) * 1.9f;
            float speed = 1.0f + static_cast<float>(i % 7) * 0.3f;
            movers[i]->transform().SetPosition({centreX + std::cos(time * speed) * 1.5f,
                                                 centreY + std::sin(time * speed) * 1.5f});
        }
    }
};

void BM_TriggerFrame(benchmark::State& state) {
    Scene scene;
    g_events = 0;
    for (auto _ : state) {
        scene.Move();
        scene.world.Step(kFrame);
    }
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(g_events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TriggerFrame)->Unit(benchmark::kMicrosecond);

// The same world with nothing moving: what the trigger phase costs when it has nothing to redo.
void BM_TriggerFrameAtRest(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.world.Step(kFrame);
}
BENCHMARK(BM_TriggerFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_OverlapPoint(benchmark::State& state) {
    Scene scene;
    auto& physics = scene.world.System<engine::PhysicsSystem>();
    float x = 0;
    for (auto _ : state) {
        x = x > 18 ? 0 : x + 0.37f;
        benchmark::DoNotOptimize(physics.OverlapPoint({x, 9.0f}));
    }
}
BENCHMARK(BM_OverlapPoint);

}  // namespace
