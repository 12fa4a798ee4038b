/*
 * Loads sprites from PNG files and computes their corner positions and texture coordinates.
 * Loading a sprite first gets two tables through Resources, one of pivots and one of zooms, then
 * opens the picture in the folder for the current density and passes the results to FromTexture,
 * which converts texture pixels to sprite pixels. A malformed table or a picture that does not
 * open makes the load return null with the reason in `error`. A check registered during static
 * initialization loads a sprite the same way and then decodes its picture in full.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/data/AssetChecks.h"
#include "engine/render/ArtDensity.h"
#include "engine/render/Png.h"

namespace engine {

namespace {
constexpr const char* kSpriteFolder = "sprites";
constexpr const char* kPivotFile = "sprites/pivots.json";
constexpr const char* kBakeFile = "sprites/bake.json";

// content/sprites/pivots.json, loaded once per content folder like any asset.
struct PivotTable {
    std::map<std::string, Vec2, std::less<>> pivots;
};

// content/sprites/bake.json's "zoom": texture pixels per sprite pixel by path prefix, as the build
// baked them; the longest matching prefix wins.
struct BakeTable {
    std::map<std::string, float, std::less<>> zooms;

    float ZoomOf(const std::string& path) const {
        float zoom = Sprite::kTexelsPerPixel;
        size_t longest = 0;
        bool found = false;
        // With "teeth" at 2 and "teeth/big" at 4, "teeth/big/molar" gets 4 and "teeth/tooth" gets
        // 2. The match is on characters, not folders, so "teeth" also covers "teeth2/a".
        for (const auto& [prefix, value] : zooms)
            if (path.starts_with(prefix) && (!found || prefix.size() > longest))
                zoom = value, longest = prefix.size(), found = true;
        return zoom;
    }
};

// The tables beside the pictures are optional: a missing one reads as an empty object.
bool ReadTable(Resources& resources, const std::string& path, nlohmann::json& j, std::string& error,
               const char* expected) {
    // In these returns the assignment before the comma runs first, and the value after it is what
    // the function returns.
    if (!std::filesystem::exists(resources.PathOf(path))) return j = nlohmann::json::object(), true;
    if (!ReadJsonFile(path, j, error)) return false;
    if (!j.is_object()) return error = path + ": expected " + expected, false;
    return true;
}
}  // namespace

template <>
struct AssetTraits<BakeTable> {
    static constexpr const char* kKind = "bake table";
    static std::unique_ptr<BakeTable> Load(Resources& resources, const std::string& path, std::string& error) {
        auto table = std::make_unique<BakeTable>();
        nlohmann::json j;
        if (!ReadTable(resources, path, j, error, "an object")) return nullptr;
        // Without "zoom" the table stays empty, and ZoomOf then answers kTexelsPerPixel for every
        // path.
        if (!j.contains("zoom")) return table;
        if (!j["zoom"].is_object()) return error = path + ": \"zoom\": expected an object of path prefixes", nullptr;
        for (const auto& [prefix, value] : j["zoom"].items()) {
            // The texture size is later divided by this value, so 0 must not get in. Testing the
            // float also refuses a number so small that it becomes 0 in the conversion.
            if (!value.is_number() || !(value.get<float>() > 0))
                return error = path + ": \"zoom\": \"" + prefix + "\": expected a number above 0", nullptr;
            table->zooms[prefix] = value.get<float>();
        }
        return table;
    }
};

template <>
struct AssetTraits<PivotTable> {
    static constexpr const char* kKind = "pivot table";
    static std::unique_ptr<PivotTable> Load(Resources& resources, const std::string& path, std::string& error) {
        auto table = std::make_unique<PivotTable>();
        nlohmann::json j;
        if (!ReadTable(resources, path, j, error, "an object of sprite paths")) return nullptr;
        for (const auto& [name, value] : j.items()) {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                return error = path + ": \"" + name + "\": expected [px, py]", nullptr;
            table->pivots[name] = {value[0].get<float>(), value[1].get<float>()};
        }
        return table;
    }
};

// A sprite of 100 x 200 sprite pixels is 1 x 2 world units; with pivot {0.5, 0}, the fraction {1,
// 1} gives {0.5, 2}.
Vec2 Sprite::LocalPoint(Vec2 fraction) const {
    Vec2 world = worldSize();
    return {(fraction.x - pivot.x) * world.x, (fraction.y - pivot.y) * world.y};
}

// v grows downwards, so the bottom corners take uvMax.y. The order must match that of the corner
// positions SpriteRenderer::Draw passes alongside.
std::array<Vec2, 4> Sprite::CornerUvs() const {
    return {Vec2{uvMin.x, uvMax.y}, Vec2{uvMax.x, uvMax.y}, Vec2{uvMax.x, uvMin.y}, Vec2{uvMin.x, uvMin.y}};
}

std::unique_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<const Texture> texture, Vec2 pivot,
                                            float texelsPerPixel) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::move(name);
    // Must come before the move below, which empties the `texture` pointer.
    sprite->size = Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())} / texelsPerPixel;
    sprite->pivot = pivot;
    sprite->texture = std::move(texture);
    return sprite;
}

std::unique_ptr<Sprite> AssetTraits<Sprite>::Load(Resources& resources, const std::string& path, std::string& error) {
    const PivotTable* table = resources.Load<PivotTable>(kPivotFile, &error);
    if (!table) return nullptr;
    const BakeTable* bake = resources.Load<BakeTable>(kBakeFile, &error);
    if (!bake) return nullptr;
    // A finer density's pictures have more texture pixels, never more sprite pixels.
    const float density = resources.pictureDensity();
    std::string file = ArtDensity::Folder(density) + "/" + path + ".png";
    std::string reason;
    std::shared_ptr<Texture> texture = Png::Open(resources.PathOf(file), reason);
    if (!texture) return error = file + ": " + reason, nullptr;
    auto pivot = table->pivots.find(path);
    // Zoom and density multiply: 200 texture pixels at zoom 2 and density 1, or 300 at zoom 2 and
    // density 1.5, both give 100 sprite pixels.
    return Sprite::FromTexture(path, std::move(texture), pivot != table->pivots.end() ? pivot->second : Vec2{0.5f, 0.5f},
                               bake->ZoomOf(path) * density);
}

namespace {
const AssetCheckRegistrar spriteCheck({kSpriteFolder, ".png", [](const std::string& path, std::string& error) {
                                           // Cuts the folder and its slash, 7 + 1 characters, so
                                           // "sprites/teeth/tooth" becomes "teeth/tooth", the form
                                           // sprites are loaded by.
                                           std::string name = path.substr(std::string(kSpriteFolder).size() + 1);
                                           const Sprite* sprite = Resources::Get().Load<Sprite>(name, &error);
                                           if (!sprite) return false;
                                           // A run decodes pictures only when drawn: the check decodes each one now.
                                           std::string reason;
                                           int width = 0, height = 0;
                                           std::vector<uint8_t> rgba;
                                           if (!Png::ReadPixels(Resources::Get().PathOf(path + ".png"), width, height, rgba, reason))
                                               return error = path + ".png: " + reason, false;
                                           return true;
                                       }});
}  // namespace

}  // namespace engine
