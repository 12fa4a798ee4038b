#pragma once
// The animations of one picture, as a level designer writes them in content/animations/<name>.json
// (content/animations/README.md describes the format). Content names a set by its path below
// content/animations/ without ".json":
//
//     const AnimationSet* set = Resources::Get().Load<AnimationSet>("tartar", &error);
//     { "type": "SkeletonAnimation", "animationSet": "tartar", "startAnimation": "idle" }
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/data/Resources.h"

namespace engine {

struct AnimationSet {
    std::string name;
    std::vector<Animation> animations;

    const Animation* Find(std::string_view animationName) const;
    // The animation of `set` (which may be null), or null after a log line naming `owner`.
    static const Animation* FindOrLog(const AnimationSet* set, std::string_view animationName, std::string_view owner);

    // Reads the set from the JSON of content file `file`; on a problem, false with `error` set to
    // "file: path: message" (sprites of frames are loaded, so an unknown one is a problem too).
    static bool FromJson(const nlohmann::json& j, const std::string& file, AnimationSet& out, std::string& error);
};

template <>
struct AssetTraits<AnimationSet> {
    static constexpr const char* kKind = "animation";
    static std::unique_ptr<AnimationSet> Load(Resources& resources, const std::string& path, std::string& error);
};

}  // namespace engine
