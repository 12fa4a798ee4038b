#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include "engine/audio/SoundDefinition.h"
#include "engine/audio/Synth.h"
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
    clip->samples = Synth::Render(def);
    clip->loopSafe = def.loop;
    return clip;
}

namespace {
const AssetCheckRegistrar soundCheck({"sounds", ".json", [](const std::string& path, std::string& error) {
                                          return Resources::Get().Load<AudioClip>(path, &error) != nullptr;
                                      }});
}  // namespace

}  // namespace engine
