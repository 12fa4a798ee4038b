#pragma once
// A prefab: a content file describing one object tree, instantiated on demand.
// Loaded by path from content/prefabs/<path>.json, e.g. "Popups/SettingPopup".
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/data/Resources.h"

namespace engine {

struct Prefab {
    Prefab();
    ~Prefab();  // where the JSON library is known, so users of a prefab need not compile it

    std::string path;  // as named in content
    std::string file;  // for messages, relative to the content folder
    std::unique_ptr<nlohmann::json> root;
};

template <>
struct AssetTraits<Prefab> {
    static constexpr const char* kKind = "prefab";
    static std::unique_ptr<Prefab> Load(Resources& resources, const std::string& path, std::string& error);
};

}  // namespace engine
