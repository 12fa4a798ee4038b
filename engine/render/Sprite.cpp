#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/data/AssetChecks.h"
#include "engine/render/Png.h"

namespace engine {

namespace {
constexpr const char* kSpriteFolder = "sprites";
constexpr const char* kPivotFile = "sprites/pivots.json";

// content/sprites/pivots.json, loaded once per content folder like any asset.
struct PivotTable {
    std::map<std::string, Vec2, std::less<>> pivots;
};
}  // namespace

template <>
struct AssetTraits<PivotTable> {
    static constexpr const char* kKind = "pivot table";
    static std::unique_ptr<PivotTable> Load(Resources& resources, const std::string& path, std::string& error) {
        auto table = std::make_unique<PivotTable>();
        if (!std::filesystem::exists(resources.PathOf(path))) return table;
        nlohmann::json j;
        if (!ReadJsonFile(path, j, error)) return nullptr;
        if (!j.is_object()) return error = path + ": expected an object of sprite paths", nullptr;
        for (const auto& [name, value] : j.items()) {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                return error = path + ": \"" + name + "\": expected [px, py]", nullptr;
            table->pivots[name] = {value[0].get<float>(), value[1].get<float>()};
        }
        return table;
    }
};

Vec2 Sprite::LocalPoint(Vec2 fraction) const {
    Vec2 world = worldSize();
    return {(fraction.x - pivot.x) * world.x, (fraction.y - pivot.y) * world.y};
}

std::array<Vec2, 4> Sprite::CornerUvs() const {
    return {Vec2{uvMin.x, uvMax.y}, Vec2{uvMax.x, uvMax.y}, Vec2{uvMax.x, uvMin.y}, Vec2{uvMin.x, uvMin.y}};
}

std::unique_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<const Texture> texture, Vec2 pivot) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::move(name);
    sprite->size = Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())} / kTexelsPerPixel;
    sprite->pivot = pivot;
    sprite->texture = std::move(texture);
    return sprite;
}

std::unique_ptr<Sprite> AssetTraits<Sprite>::Load(Resources& resources, const std::string& path, std::string& error) {
    const PivotTable* table = resources.Load<PivotTable>(kPivotFile, &error);
    if (!table) return nullptr;
    std::string file = std::string(kSpriteFolder) + "/" + path + ".png";
    std::string reason;
    std::shared_ptr<Texture> texture = Png::Open(resources.PathOf(file), reason);
    if (!texture) return error = file + ": " + reason, nullptr;
    auto pivot = table->pivots.find(path);
    return Sprite::FromTexture(path, std::move(texture), pivot != table->pivots.end() ? pivot->second : Vec2{0.5f, 0.5f});
}

namespace {
const AssetCheckRegistrar spriteCheck({kSpriteFolder, ".png", [](const std::string& path, std::string& error) {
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
