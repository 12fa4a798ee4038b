// How long the game's sounds take to synthesize at start-up, and what mixing costs the audio thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace {

std::vector<std::string> SoundPaths() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DENTIST_CONTENT_DIR) / "sounds"))
        if (entry.path().extension() == ".json") paths.push_back("sounds/" + entry.path().stem().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

const engine::AudioClip* LoadFresh(const std::string& path) {
    auto& resources = engine::Resources::Get();
    resources.SetContentRoot(DENTIST_CONTENT_DIR);  // forgets what was loaded
    return resources.Load<engine::AudioClip>(path);
}

// Everything in content/sounds/, as a game start-up loads it.
void BM_SynthesizeAllSounds(benchmark::State& state) {
    const auto paths = SoundPaths();
    double seconds = 0;
    for (auto _ : state) {
        engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
        seconds = 0;
        for (const auto& path : paths) {
            const engine::AudioClip* clip = engine::Resources::Get().Load<engine::AudioClip>(path);
            if (!clip) state.SkipWithError(("cannot load " + path).c_str());
            else seconds += clip->duration();
        }
    }
    state.counters["sounds"] = static_cast<double>(paths.size());
    state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

void BM_SynthesizeOne(benchmark::State& state, const std::string& path) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadFresh(path));
}
BENCHMARK_CAPTURE(BM_SynthesizeOne, music_home, std::string("sounds/music_home"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeOne, brush_loop, std::string("sounds/brush"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeOne, win, std::string("sounds/win"))->Unit(benchmark::kMillisecond);

// One 512-sample buffer with `range(0)` voices playing, what the audio thread does every 12 ms.
void BM_MixBuffer(benchmark::State& state) {
    engine::AudioClip clip;
    clip.samples.assign(engine::AudioClip::kSampleRate, 0.01f);
    engine::Mixer mixer;
    for (int i = 0; i < state.range(0); ++i) mixer.Play(clip, 0.5f, true);
    std::vector<float> buffer(512);
    for (auto _ : state) {
        mixer.Mix(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(engine::Mixer::kMaxVoices);

}  // namespace
