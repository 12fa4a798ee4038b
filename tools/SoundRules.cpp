#include "tools/SoundRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "game/frame/AudioManager.h"
#include "tools/ContentChecker.h"

namespace tools {

namespace {
using Kind = SoundReading::Kind;

constexpr double kMaxTruePeak = -1;  // dBTP
constexpr double kMaxOnsetJump = 0.05;
// Out of silence (every sample of the last few milliseconds under kQuiet), the first few
// milliseconds must rise gently.
constexpr double kOnsetSeconds = 0.002;
constexpr double kLevelSeconds = 0.001;
constexpr float kQuiet = 0.01f;

struct Band {
    double lo, hi;  // LUFS over the loudest 400 ms
};
// A child's action answers within 6 dB of any other; a tick 6 to 12 dB under the effects' middle;
// the instruments' loops within 4 dB of each other, a little over the effects' middle (a loop is
// heard the whole time its 400 ms are measured, an effect for part of them).
constexpr Band kEffects{-22, -16}, kTicks{-31, -25}, kLoops{-17, -13};

const Band* BandOf(Kind kind) {
    switch (kind) {
        case Kind::Effect: return &kEffects;
        case Kind::Tick: return &kTicks;
        case Kind::Loop: return &kLoops;
        default: return nullptr;
    }
}

const char* Name(Kind kind) {
    switch (kind) {
        case Kind::Effect: return "effect";
        case Kind::Tick: return "tick";
        case Kind::Loop: return "loop";
        case Kind::Music: return "music";
        case Kind::Unused: break;
    }
    return "unused";
}

struct Placement {
    Kind kind;
    float gain;
};

// Which source plays each clip the AudioManager names, at what volume: the music's, the
// instrument's for a loop (the one instrument at work), the effects' for every other.
std::map<const engine::AudioClip*, Placement> Placements(engine::World& world, std::vector<std::string>& errors) {
    std::map<const engine::AudioClip*, Placement> placed;
    const std::vector<std::string>& scenes = engine::ProjectSettings::Get().scenes;
    if (scenes.size() < 2) return placed;  // the game rules report it
    engine::ContentLoader::CheckScene(world, scenes[1], errors, [&](const std::vector<engine::GameObject*>& roots) {
        AudioManager* audio = nullptr;
        for (engine::GameObject* root : roots)
            for (AudioManager* a : root->GetComponentsInChildren<AudioManager>(true)) audio = a;
        if (!audio) {
            errors.push_back(scenes[1] + ".json: (top): no AudioManager (it plays the game's sounds)");
            return;
        }
        auto volume = [](const engine::Ref<engine::AudioSource>& source) { return source ? source->volume() : 1.0f; };
        for (const engine::AudioClip* clip : audio->_listBGMusic) placed[clip] = {Kind::Music, volume(audio->_bgMusic)};
        for (const auto* list : {&audio->_listSound, &audio->_listVirusDiedSound})
            for (const engine::AudioClip* clip : *list)
                if (clip && clip->loopSafe) placed[clip] = {Kind::Loop, volume(audio->_soundFxInstrument)};
                else if (clip) placed[clip] = {clip->tick ? Kind::Tick : Kind::Effect, volume(audio->_soundFX)};
    });
    return placed;
}

// The clip as the device gets it, one voice of the mixer at `gain` (its fade-in too), but as it
// would be without the mixer's limiter, which would hide a clip too loud: mixed at half the master
// volume, under the limiter's knee, and doubled.
std::vector<float> Played(const engine::AudioClip& clip, float gain) {
    engine::Mixer mixer;
    mixer.SetMasterVolume(0.5f);
    mixer.Play(clip, gain, false);
    std::vector<float> out(clip.frameCount());
    mixer.Mix(out.data(), static_cast<int>(out.size()));
    for (float& s : out) s *= 2;
    return out;
}

// How suddenly the sound rises where it starts out of silence: in the first milliseconds of the
// sound and of each part of it that follows a silence, the largest rise from one sample to the next
// of its level (the highest sample over the last millisecond). A fade-in rises a little each
// sample however bright the sound; a hard attack leaps.
double OnsetJump(const std::vector<float>& s, double& at) {
    const auto span = static_cast<size_t>(kOnsetSeconds * engine::AudioClip::kSampleRate);
    const auto reach = static_cast<size_t>(kLevelSeconds * engine::AudioClip::kSampleRate);
    auto level = [&](size_t end) {  // over the samples before `end`
        float peak = 0;
        for (size_t i = end > reach ? end - reach : 0; i < end; ++i) peak = std::max(peak, std::abs(s[i]));
        return static_cast<double>(peak);
    };
    double jump = 0;
    size_t onsetEnd = span, quietSince = 0;  // before the sound is silence
    for (size_t n = 0; n < s.size(); ++n) {
        const bool loud = std::abs(s[n]) >= kQuiet;
        if (loud && n >= quietSince + span) onsetEnd = n + span;
        if (n < onsetEnd) {
            double rise = level(n + 1) - level(n);
            if (rise > jump) {
                jump = rise;
                at = static_cast<double>(n) / engine::AudioClip::kSampleRate;
            }
        }
        if (loud) quietSince = n + 1;
    }
    return jump;
}

std::string Fixed(double v, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}
}  // namespace

std::vector<SoundReading> ReadSounds(engine::World& world, std::vector<std::string>& errors) {
    std::map<const engine::AudioClip*, Placement> placed = Placements(world, errors);
    engine::Resources& resources = engine::Resources::Get();
    // Each clip is rendered and measured on a thread of its own: they share nothing once loaded,
    // and the two half-minute tunes would otherwise hold up the whole check.
    std::vector<std::future<SoundReading>> readings;
    for (const std::string& path : ContentFilesBelow(resources.ContentRoot(), "sounds", ".json")) {
        const engine::AudioClip* clip = resources.Load<engine::AudioClip>(path);
        if (!clip) continue;  // the asset check reports why
        SoundReading r{.clip = path};
        if (auto it = placed.find(clip); it != placed.end()) {
            r.kind = it->second.kind;
            r.gain = it->second.gain;
        }
        readings.push_back(std::async(std::launch::async | std::launch::deferred, [clip, r]() mutable {
            const std::vector<float> played = Played(*clip, r.gain);
            engine::Loudness loudness(played);
            r.peak = loudness.SamplePeak();
            r.truePeak = loudness.TruePeak();
            r.loudest = loudness.LoudestMomentary();
            r.onsetJump = OnsetJump(played, r.onsetAt);
            return r;
        }));
    }
    std::vector<SoundReading> sounds;
    for (auto& reading : readings) sounds.push_back(reading.get());
    return sounds;
}

void CheckSoundRules(const std::vector<SoundReading>& sounds, std::vector<std::string>& errors) {
    for (const SoundReading& r : sounds) {
        const std::string file = r.clip + ".json: ";
        const std::string asPlayed = " as the game plays it (gain " + Fixed(r.gain, 2) + ")";
        if (r.truePeak > kMaxTruePeak)
            errors.push_back(file + "volume: true peak " + Fixed(r.truePeak) + " dBTP" + asPlayed + ", over " + Fixed(kMaxTruePeak) +
                             " dBTP");
        if (r.onsetJump > kMaxOnsetJump)
            errors.push_back(file + "layers: a jump of " + Fixed(r.onsetJump, 3) + " full scale at " + Fixed(r.onsetAt, 3) +
                             " s as a sound starts out of silence, over " + Fixed(kMaxOnsetJump, 2) +
                             " (a longer attack, or a softer or duller voice there)");
        if (const Band* band = BandOf(r.kind); band && (r.loudest < band->lo || r.loudest > band->hi))
            errors.push_back(file + "volume: its loudest 400 ms reads " + Fixed(r.loudest) + " LUFS" + asPlayed + ", outside the " +
                             Name(r.kind) + " band " + Fixed(band->lo, 0) + " to " + Fixed(band->hi, 0) + " LUFS");
    }
}

void PrintSoundReport(const std::vector<SoundReading>& sounds, std::ostream& out) {
    out << "Each sound as the game plays it. Bands over the loudest 400 ms: effect " << kEffects.lo << " to " << kEffects.hi
        << " LUFS, tick " << kTicks.lo << " to " << kTicks.hi << ", loop " << kLoops.lo << " to " << kLoops.hi
        << "; true peak at most " << kMaxTruePeak << " dBTP; onset jump at most " << kMaxOnsetJump << " full scale\n";
    for (const SoundReading& r : sounds) {
        char line[256];
        std::snprintf(line, sizeof line,
                      "%-30s %-6s gain %.2f  peak %6.1f dBFS  true peak %6.1f dBTP  loudest 400 ms %6.1f LUFS  onset jump %.3f\n",
                      r.clip.c_str(), Name(r.kind), static_cast<double>(r.gain), r.peak, r.truePeak, r.loudest, r.onsetJump);
        out << line;
    }
}

}  // namespace tools
