// How long the game's sounds take to synthesize, and what mixing costs the audio thread. Synthesis
// runs from the parsed definitions every time, so no cache is measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDefinition.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthStream.h"

namespace {

// The definition of content/sounds/<name>.json.
engine::SoundDefinition Definition(const std::string& name) {
    engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
    std::string file = "sounds/" + name + ".json", error;
    nlohmann::json j;
    engine::SoundDefinition def;
    if (!engine::ReadJsonFile(file, j, error) || !engine::SoundDefinition::FromJson(j, file, def, error))
        throw std::runtime_error(error);
    return def;
}

std::vector<engine::SoundDefinition> AllDefinitions() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DENTIST_CONTENT_DIR) / "sounds"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::vector<engine::SoundDefinition> defs;
    for (const auto& name : names) defs.push_back(Definition(name));
    return defs;
}

// Everything in content/sounds/, as a game that plays every sound once synthesizes it.
void BM_SynthesizeAllSounds(benchmark::State& state) {
    const auto defs = AllDefinitions();
    double seconds = 0;
    for (auto _ : state) {
        seconds = 0;
        for (const auto& def : defs) {
            std::vector<float> samples = engine::Synth::Render(def);
            seconds += static_cast<double>(samples.size()) / engine::AudioClip::kSampleRate;
            benchmark::DoNotOptimize(samples.data());
        }
    }
    state.counters["sounds"] = static_cast<double>(defs.size());
    state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

void BM_SynthesizeOne(benchmark::State& state, const std::string& name) {
    const engine::SoundDefinition def = Definition(name);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Synth::Render(def).data());
}
BENCHMARK_CAPTURE(BM_SynthesizeOne, music_home, std::string("music_home"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeOne, music_treatment, std::string("music_treatment"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeOne, brush_loop, std::string("brush"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeOne, win, std::string("win"))->Unit(benchmark::kMillisecond);

// The music as the audio thread synthesizes it while it plays: one 512-sample buffer at a time, over
// the whole loop, to set against synthesizing it whole above.
void BM_StreamWholeMusicLoop(benchmark::State& state, const std::string& name) {
    const engine::SoundDefinition def = Definition(name);
    engine::SynthStream stream(def);
    std::vector<float> buffer(512);
    for (auto _ : state)
        for (size_t at = 0; at < stream.frameCount(); at += buffer.size()) {
            stream.Read(at, buffer.data(), buffer.size());
            benchmark::DoNotOptimize(buffer.data());
        }
    state.counters["audio_seconds"] = static_cast<double>(stream.frameCount()) / engine::AudioClip::kSampleRate;
}
BENCHMARK_CAPTURE(BM_StreamWholeMusicLoop, music_home, std::string("music_home"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StreamWholeMusicLoop, music_treatment, std::string("music_treatment"))->Unit(benchmark::kMillisecond);

// One 512-sample buffer with `range(0)` voices playing, what the audio thread does every 12 ms.
void BM_MixBuffer(benchmark::State& state) {
    engine::AudioClip clip;
    clip.SetSamples(std::vector<float>(engine::AudioClip::kSampleRate, 0.01f));
    engine::Mixer mixer;
    for (int i = 0; i < state.range(0); ++i) mixer.Play(clip, 0.5f, true);
    std::vector<float> buffer(512);
    for (auto _ : state) {
        mixer.Mix(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(engine::Mixer::kMaxVoices);

// The same frame's worth of samples headless, where nobody hears them: the voices only move on.
void BM_SkipFrameHeadless(benchmark::State& state) {
    engine::AudioClip clip;
    clip.SetSamples(std::vector<float>(engine::AudioClip::kSampleRate, 0.01f));
    engine::Mixer mixer;
    mixer.SetHeard(false);
    for (int i = 0; i < state.range(0); ++i) mixer.Play(clip, 0.5f, true);
    for (auto _ : state) mixer.Skip(engine::AudioClip::kSampleRate / 60);
}
BENCHMARK(BM_SkipFrameHeadless)->Arg(8)->Arg(engine::Mixer::kMaxVoices);

}  // namespace
