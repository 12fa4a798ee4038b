/*
 * Turns a prefab path into a parsed JSON tree, checking only that the top is an object.
 */
#include "engine/data/Prefab.h"

#include <nlohmann/json.hpp>

namespace engine {

// Starts as a JSON null, so ReadJsonFile has a value to fill through `*root`.
Prefab::Prefab() : root(std::make_unique<nlohmann::json>()) {}

Prefab::~Prefab() = default;

std::unique_ptr<Prefab> AssetTraits<Prefab>::Load(Resources&, const std::string& path, std::string& error) {
    std::string file = "prefabs/" + path + ".json";
    // Matches two dots anywhere, so a name like "a..b" is refused too.
    if (path.find("..") != std::string::npos) {
        error = file + ": prefab paths stay inside the content folder";
        return nullptr;
    }
    auto prefab = std::make_unique<Prefab>();
    if (!ReadJsonFile(file, *prefab->root, error)) return nullptr;
    if (!prefab->root->is_object()) {
        error = file + ": expected an object at the top";
        return nullptr;
    }
    prefab->path = path;
    prefab->file = file;
    return prefab;
}

}  // namespace engine
