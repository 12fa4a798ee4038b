/*
 * Fills the one shared settings object from project.json and answers lookups by name on it. A
 * name's place in its list is its number, so reordering a list renumbers what depends on it. Load
 * must have run before the lookups find anything.
 */
#include "engine/data/ProjectSettings.h"

#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"

namespace engine {

ProjectSettings& ProjectSettings::Get() {
    static ProjectSettings settings;
    return settings;
}

namespace {
bool ReadNames(const nlohmann::json& j, const char* key, std::vector<std::string>& out, std::string& error) {
    out.clear();
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return error = std::string("project.json: ") + key + ": expected a list of names", false;
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_string())
            return error = std::string("project.json: ") + key + "[" + std::to_string(i) + "]: expected a string", false;
        out.push_back((*it)[i].get<std::string>());
    }
    return true;
}
}  // namespace

bool ProjectSettings::Load(std::string& error) {
    nlohmann::json j;
    if (!ReadJsonFile("project.json", j, error)) return false;
    if (!j.is_object()) return error = "project.json: not a JSON object", false;
    // The chain stops at the first bad list, so `error` describes that one alone.
    return ReadNames(j, "scenes", scenes, error) && ReadNames(j, "layers", layers, error) &&
           ReadNames(j, "sortingLayers", sortingLayers, error);
}

int ProjectSettings::LayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return -1;
}

int ProjectSettings::SortingLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == name) return static_cast<int>(i);
    return -1;
}

unsigned ProjectSettings::LayerMask(std::initializer_list<std::string_view> names) const {
    unsigned mask = 0;
    // With layers "A", "B", "C", the names "B" and "C" give 1<<1 | 1<<2 = 6. Indices from 32 up
    // have no bit in the mask and are skipped.
    for (auto n : names)
        if (int i = LayerIndex(n); i >= 0 && i < 32) mask |= 1u << i;
    return mask;
}

}  // namespace engine
