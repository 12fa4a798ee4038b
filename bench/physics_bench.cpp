// Cost of the trigger areas per frame: 200 moving colliders, each with a body, over 100 static ones,
// stepped as a whole world frame at 1/60 s. The point query a press makes is measured beside it.
//
// BM_AtRestTenTimes steps a resting world of 100 colliders and one of 1000 in turn, each frame with
// the point query the pointer loop makes, and reports how many times the larger world costs
// (goal: at most 12). BM_OneMovingTenTimes does the same with one sensor moving to and fro in each
// world, on and off its tooth, so each frame has a contact to redo. Run them with
// --benchmark_repetitions=5 for their min and median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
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
            obj->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
        }
        for (int i = 0; i < kMoving; ++i) {
            engine::GameObject* obj = world.CreateGameObject("Mover");
            obj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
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

// A resting treatment-like world: teeth as static boxes in rows, every fifth collider a sensor with a
// body, half of the sensors lying on a tooth so there are contacts to keep.
struct RestingScene {
    engine::World world{1};
    engine::GameObject* firstSensor = nullptr;
    int movingFrame = 0;

    explicit RestingScene(int colliders) {
        for (int i = 0; i < colliders; ++i) {
            float x = static_cast<float>(i % 20) * 1.5f, y = static_cast<float>(i / 20) * 1.5f;
            engine::GameObject* obj = world.CreateGameObject(i % 5 == 0 ? "Sensor" : "Tooth");
            if (i % 5 == 0) {
                obj->transform().SetPosition({x + (i % 10 == 0 ? 1.5f : 0.75f), y});
                obj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
                obj->AddComponent<engine::Rigidbody2D>();
                obj->AddComponent<EventCounter>();
                if (!firstSensor) firstSensor = obj;
            } else {
                obj->transform().SetPosition({x, y});
                obj->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
            }
        }
        world.Step(kFrame);
    }

    // What a frame costs the trigger areas when nothing moves: the step and the pointer's query.
    void Frame(float x) {
        world.Step(kFrame);
        benchmark::DoNotOptimize(world.System<engine::PhysicsSystem>().OverlapPoint({x, 3.0f}));
    }

    // The first sensor lies between two teeth; every fourth frame it steps onto one or back off it.
    void FrameWithOneMoving(float x) {
        ++movingFrame;
        firstSensor->transform().SetPosition({(movingFrame / 4) % 2 == 0 ? 0.75f : 1.4f, 0});
        Frame(x);
    }
};

void BM_FrameAtRest(benchmark::State& state) {
    RestingScene scene(static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        x = x > 28 ? 0 : x + 0.37f;
        scene.Frame(x);
    }
}
BENCHMARK(BM_FrameAtRest)->ArgName("colliders")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Both worlds interleaved in one run, so both see the same machine; the time shown is one turn of
// both, the counters give each world's frame.
void CompareTenTimes(benchmark::State& state, void (RestingScene::*frame)(float)) {
    using Clock = std::chrono::steady_clock;
    auto small = std::make_unique<RestingScene>(100);
    auto large = std::make_unique<RestingScene>(1000);
    constexpr int kFrames = 32;
    Clock::duration smallTime{}, largeTime{};
    float x = 0;
    for (auto _ : state) {
        x = x > 28 ? 0 : x + 0.37f;
        auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) (small.get()->*frame)(x);
        auto t1 = Clock::now();
        for (int i = 0; i < kFrames; ++i) (large.get()->*frame)(x);
        smallTime += t1 - t0;
        largeTime += Clock::now() - t1;
    }
    double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["small_us"] = std::chrono::duration<double, std::micro>(smallTime).count() / frames;
    state.counters["large_us"] = std::chrono::duration<double, std::micro>(largeTime).count() / frames;
    state.counters["ratio"] = std::chrono::duration<double>(largeTime) / std::chrono::duration<double>(smallTime);
}

double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_AtRestTenTimes(benchmark::State& state) { CompareTenTimes(state, &RestingScene::Frame); }
BENCHMARK(BM_AtRestTenTimes)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", MinOf);

void BM_OneMovingTenTimes(benchmark::State& state) { CompareTenTimes(state, &RestingScene::FrameWithOneMoving); }
BENCHMARK(BM_OneMovingTenTimes)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", MinOf);

}  // namespace
