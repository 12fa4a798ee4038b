#pragma once
// Lets each asset kind take part in the content check: it names the folder and file ending of its
// files and how to load one. Register with a static AssetCheckRegistrar next to the asset type.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AssetCheck {
    std::string folder;     // below content/, e.g. "sounds"
    std::string extension;  // e.g. ".json"
    // Loads content path `path` (relative to content/, without the ending); false with `error` set.
    std::function<bool(const std::string& path, std::string& error)> load;
};

class AssetChecks {
public:
    static std::vector<AssetCheck>& All();
};

struct AssetCheckRegistrar {
    explicit AssetCheckRegistrar(AssetCheck check) { AssetChecks::All().push_back(std::move(check)); }
};

}  // namespace engine
