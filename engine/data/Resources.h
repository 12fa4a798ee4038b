#pragma once
// Loads content assets by path relative to the content folder (sprites, prefabs, clips, fonts...) and
// keeps each one for the rest of the run. Each asset kind says how it loads with AssetTraits<T>.
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Resources;

// Specialised by each asset kind next to its type:
//   static constexpr const char* kKind = "sprite";
//   static std::unique_ptr<T> Load(Resources&, const std::string& path, std::string& error);
template <class T>
struct AssetTraits;

class Resources {
public:
    static Resources& Get();

    // `pictureDensity`: how finely the run's pictures are baked (see engine/render/ArtDensity.h).
    void SetContentRoot(std::filesystem::path root, float pictureDensity = 1);
    const std::filesystem::path& ContentRoot() const { return root_; }
    float pictureDensity() const { return pictureDensity_; }
    std::filesystem::path PathOf(std::string_view relative) const { return root_ / std::filesystem::path(relative); }
    // Forgets every loaded asset (tests switch content folders).
    void Clear() { cache_.clear(); }

    // The asset, or null with `error` set to one line naming it and the reason.
    template <class T>
    const T* Load(std::string_view path, std::string* error = nullptr) {
        Key key{typeid(T), std::string(path)};
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            Entry e;
            std::unique_ptr<T> loaded = AssetTraits<T>::Load(*this, key.second, e.error);
            if (loaded) e.asset = std::shared_ptr<void>(loaded.release(), [](void* p) { delete static_cast<T*>(p); });
            else if (e.error.empty()) e.error = std::string(AssetTraits<T>::kKind) + " \"" + key.second + "\" could not be loaded";
            it = cache_.emplace(std::move(key), std::move(e)).first;
        }
        if (!it->second.asset && error) *error = it->second.error;
        return static_cast<const T*>(it->second.asset.get());
    }

private:
    using Key = std::pair<std::type_index, std::string>;
    struct Entry {
        std::shared_ptr<void> asset;
        std::string error;
    };
    std::filesystem::path root_ = "content";
    float pictureDensity_ = 1;
    std::map<Key, Entry> cache_;
};

// Reads a whole file; false when it cannot be read, with `why` ("missing", "not a regular file (a
// FIFO)", "permission denied"...). Only regular files are read, so a FIFO or a folder in the way
// never blocks the game.
bool ReadTextFile(const std::filesystem::path& path, std::string& out, std::string* why = nullptr);
// What a path is when it is not a regular file ("a folder", "a FIFO"...); empty for a regular
// file or nothing at all.
std::string SpecialFileKind(const std::filesystem::path& path);
// Reads and parses content/<file>; on failure `error` is "file: missing file" or
// "file: bad JSON at line L, column C: ...".
bool ReadJsonFile(const std::string& file, nlohmann::json& out, std::string& error);

}  // namespace engine
