#pragma once
// Builds object trees from content: prefab instances and scene files. Every problem of a file is
// collected with the file and the path inside it; a file with a problem builds nothing.
//
// An object node:
//   { "name": "Tooth", "id": "t1", "tag": "Tooth", "layer": "Default", "active": true,
//     "position": [x, y, z], "rotation": degrees about z (or [x, y, z]), "scale": s or [sx, sy(, sz)],
//     "components": [ { "type": "SpriteRenderer", "id": "sr", "<field>": value, ... } ],
//     "children": [ node, ... ] }
// A prefab instance node: { "prefab": "Effects/Star", plus any of name, id, tag, layer, active,
//   position, rotation, scale, children, and "overrides": { "<child path or empty>": {
//   "active": bool, "<ComponentType>": { "<field>": value } } } }.
// Reference fields name the "id" of an object or component in the same file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Transform;
class World;
struct Prefab;

class ContentLoader {
public:
    // Builds the prefab under `parent` (local placement as in the prefab) and wakes it.
    // Null, with the problems logged, when the prefab has one.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Same, returning the problems instead of logging them.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent, std::vector<std::string>& errors);

    // Builds the roots of a scene file (content/<path>.json: { "objects": [node, ...] }) and wakes them in order.
    static bool LoadScene(World& world, const std::string& path, std::vector<std::string>& errors);

    // A scene file built one root at a time, so that the frames in between can show a loading
    // picture. The roots sleep (inactive) until Wake, which wakes them all in order at once, as
    // LoadScene does; what is never woken is destroyed with the build.
    //
    //     ContentLoader::SceneBuild build(world, "scenes/game");
    //     while (build.BuildNext()) { /* a frame goes by */ }
    //     if (build.Resolve(errors)) build.Wake();
    class SceneBuild {
    public:
        SceneBuild(World& world, const std::string& path);
        ~SceneBuild();
        SceneBuild(const SceneBuild&) = delete;
        SceneBuild& operator=(const SceneBuild&) = delete;

        // Builds the next root; false once none is left (at once when the file cannot be read).
        bool BuildNext();
        // The share of the roots built, 0 to 1.
        float progress() const;
        // Every root built so far, in file order.
        std::vector<GameObject*> roots() const;
        // Builds what is left and resolves references between the roots. False, with the problems
        // in `errors`, when the file has one; nothing of it is then kept.
        bool Resolve(std::vector<std::string>& errors);
        // Wakes the roots of a resolved build in file order.
        void Wake();

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

    // Builds a scene (content/<path>.json) or a prefab (its path) without waking anything, hands
    // its roots to `inspect` when it built without a problem, then destroys it again: the checks
    // of loading, with no game code run.
    using Inspect = std::function<void(const std::vector<GameObject*>& roots)>;
    static bool CheckScene(World& world, const std::string& path, std::vector<std::string>& errors, const Inspect& inspect = {});
    static bool CheckPrefab(World& world, const std::string& path, std::vector<std::string>& errors, const Inspect& inspect = {});
};

}  // namespace engine
