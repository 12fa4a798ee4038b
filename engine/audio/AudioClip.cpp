/*
 * Builds clips from JSON sound definitions or from floats made in code. Load parses a definition
 * and hands it to SetDefinition, which fixes the length and decides between keeping and streaming;
 * samples() later renders a kept clip, while OpenStream reads a streamed one. The registrar at the
 * end makes loading a sound its asset check.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/SoundDefinition.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthStream.h"
#include "engine/data/AssetChecks.h"

namespace engine {

std::unique_ptr<AudioClip> AssetTraits<AudioClip>::Load(Resources&, const std::string& path, std::string& error) {
    const std::string file = path + ".json";
    if (path.find("..") != std::string::npos) {
        error = file + ": sound paths stay inside the content folder";
        return nullptr;
    }
    nlohmann::json j;
    SoundDefinition def;
    if (!ReadJsonFile(file, j, error) || !SoundDefinition::FromJson(j, file, def, error)) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->name = path;
    // The flags are copied out before def is moved into the shared definition below.
    clip->loopSafe = def.loop;
    clip->tick = def.tick;
    clip->SetDefinition(std::make_shared<const SoundDefinition>(std::move(def)));
    return clip;
}

namespace {
std::vector<int16_t> ToSteps(const std::vector<float>& samples) {
    std::vector<int16_t> steps(samples.size());
    // Clamping first keeps the result within int16_t: 2.0 becomes 1.0 and is stored as 32767, and
    // -1.0 as -32767.
    for (size_t i = 0; i < samples.size(); ++i)
        steps[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) / AudioClip::kStep));
    return steps;
}
}  // namespace

AudioClip::AudioClip(std::string clipName, const std::vector<float>& clipSamples, bool isLoopSafe)
    : name(std::move(clipName)), loopSafe(isLoopSafe) {
    SetSamples(clipSamples);
}

const std::vector<int16_t>& AudioClip::samples() const {
    // Rendering drops the definition, so this runs at most once per SetDefinition and later calls
    // return the stored steps.
    if (definition_ && !streamed_) {
        samples_ = ToSteps(Synth::Render(*definition_));
        definition_.reset();
    }
    return samples_;
}

std::unique_ptr<SynthStream> AudioClip::OpenStream() const {
    return streamed_ ? std::make_unique<SynthStream>(*definition_) : nullptr;
}

void AudioClip::SetSamples(const std::vector<float>& samples) {
    samples_ = ToSteps(samples);
    definition_.reset();
    frames_ = samples_.size();
    streamed_ = false;
}

void AudioClip::SetDefinition(std::shared_ptr<const SoundDefinition> definition) {
    samples_.clear();
    frames_ = Synth::FrameCount(*definition);
    // The limit is 441000 samples: a clip of exactly that length is kept, and one of 441001
    // streams only if SynthStream can play it.
    streamed_ = static_cast<double>(frames_) > kStreamSeconds * kSampleRate && SynthStream::CanPlay(*definition);
    definition_ = std::move(definition);
}

namespace {
const AssetCheckRegistrar soundCheck({"sounds", ".json", [](const std::string& path, std::string& error) {
                                          return Resources::Get().Load<AudioClip>(path, &error) != nullptr;
                                      }});
}  // namespace

}  // namespace engine
