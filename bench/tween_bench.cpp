// One frame of the world with many running tweens: the cost of stepping them, and the heap
// allocations a frame makes (there should be none once the tweens run).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Not inlined: GCC would otherwise see malloc() and free() meet new and delete and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

void BM_FrameWithMovingTransforms(benchmark::State& state) {
    World world;
    TweenManager& tweens = world.System<TweenManager>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform& t = world.CreateGameObject("mover " + std::to_string(i))->transform();
        DOMove(tweens, t, {static_cast<float>(i % 100), static_cast<float>(i / 100), 0}, 1.0f + (i % 7) * 0.1f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    world.Step(1 / 60.0f);  // the tweens begin and read their start values

    const long before = g_allocations.load();
    for (auto _ : state) world.Step(1 / 60.0f);
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_FrameWithMovingTransforms)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The pulse of many small sequences (scale up with Flash, back down), looping.
void BM_FrameWithLoopingSequences(benchmark::State& state) {
    World world;
    TweenManager& tweens = world.System<TweenManager>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform& t = world.CreateGameObject("dot " + std::to_string(i))->transform();
        tweens.NewSequence()
            .Append(DOScale(tweens, t, 1.5f, 0.2f).SetEase(Ease::Flash))
            .Append(DOScale(tweens, t, 1.0f, 0.2f).SetEase(Ease::OutSine))
            .AppendInterval(0.1f * static_cast<float>(i % 10))
            .SetLoops(-1);
    }
    world.Step(1 / 60.0f);

    const long before = g_allocations.load();
    for (auto _ : state) world.Step(1 / 60.0f);
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameWithLoopingSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
