#pragma once
// The game's project file (content/project.json): the scenes in build order, the physics layers and
// the sorting layers in draw order.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ProjectSettings {
    std::vector<std::string> scenes;         // paths relative to content/, without ".json"
    std::vector<std::string> layers;         // index = layer number
    std::vector<std::string> sortingLayers;  // draw order, first drawn first

    static ProjectSettings& Get();
    // Reads content/project.json from the resources' content root; false with `error` set on a problem.
    bool Load(std::string& error);

    int LayerIndex(std::string_view name) const;         // -1 when unknown
    int SortingLayerIndex(std::string_view name) const;  // -1 when unknown
    // Bit mask of the named layers; unknown names are ignored.
    unsigned LayerMask(std::initializer_list<std::string_view> names) const;
};

}  // namespace engine
