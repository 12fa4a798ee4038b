#pragma once
// A sound ready to play: mono samples at the mixer's rate. Clips are synthesized from their
// definitions in content/sounds/ the first time something names them ("sounds/brush").
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Resources.h"

namespace engine {

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;            // content path, e.g. "sounds/brush"
    std::vector<float> samples;  // mono, kSampleRate per second
    bool loopSafe = false;       // its end runs into its start without a click

    double duration() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

template <>
struct AssetTraits<AudioClip> {
    static constexpr const char* kKind = "sound";
    // Reads content/<path>.json and renders it.
    static std::unique_ptr<AudioClip> Load(Resources& resources, const std::string& path, std::string& error);
};

}  // namespace engine
