/*
 * Turns JSON nodes into sleeping object trees and wakes a tree once its whole file has built
 * without a problem. The builder walks the nodes recursively, gives each prefab instance an id
 * scope of its own, and runs the work queued in a scope after that file's nodes exist, so a
 * reference may name an id that comes later. Errors go to one list and building carries on past
 * them, so one pass reports as many as it can. Prefab instantiation, scene builds and the checks
 * share this path and differ in who wakes or destroys the roots.
 */
#include "engine/data/ContentLoader.h"

#include <cmath>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"

namespace engine {

namespace {

using nlohmann::json;

// Depth grows by one for each prefab inside a prefab, not for ordinary children. A top-level node
// has depth 0, so sixteen nested prefabs build and the seventeenth, met at depth 16, is refused.
// This is what ends the recursion of a prefab that contains itself.
constexpr int kMaxPrefabDepth = 16;
// More objects than any scene needs: a prefab listed many times inside one listed many times...
constexpr size_t kMaxObjects = 20000;
// How far from its parent an object may be placed or how much it may be scaled, in world units (the
// screen is 10 high): beyond, it lies where nothing can reach it or covers everything.
constexpr float kMaxPlacement = 100;

// Both limits are inclusive: 100 and -100 pass, 100.5 does not. The message spells out the value
// of kMaxPlacement, so the two must change together.
bool Placeable(Vec3 v, const FieldContext& at) {
    if (std::fabs(v.x) <= kMaxPlacement && std::fabs(v.y) <= kMaxPlacement && std::fabs(v.z) <= kMaxPlacement) return true;
    at.Error("must be at most 100 on each axis");
    return false;
}

// One builder serves a whole prefab or scene, so its object count spans all roots and nested
// prefabs. It keeps references to the world and the error list, which must outlive it.
class Builder {
public:
    Builder(World& world, std::vector<std::string>& errors) : world_(world), errors_(errors) {}

    // Builds one node (inactive until the caller wakes the whole tree) or returns null.
    GameObject* BuildNode(const json& node, Transform* parent, IdScope& scope, const std::string& path, int depth) {
        // The context ties the scope, the error list and the path together, so an error names the
        // file and the place inside it.
        FieldContext ctx(scope, errors_, path);
        if (!node.is_object()) {
            ctx.Error("expected an object node, got " + JsonTypeName(node));
            return nullptr;
        }
        // The count is of nodes: a prefab instance adds one for itself and one for the prefab's
        // root, though both yield the same object. Only node 20001 reports the problem; later ones
        // return null silently, so the list is not flooded.
        if (++built_ > kMaxObjects) {
            if (built_ == kMaxObjects + 1) ctx.Error("builds more than " + std::to_string(kMaxObjects) + " objects");
            return nullptr;
        }
        GameObject* obj = nullptr;
        if (auto p = node.find("prefab"); p != node.end()) {
            // The instance comes back with the prefab's own properties and the overrides applied.
            // The properties of this node follow below and win: a prefab root at [1, 2, 0] moves
            // to [5, 0, 0] if the node says so, and stays put if the node has no position.
            obj = BuildInstance(node, *p, parent, scope, path, depth);
            if (!obj) return nullptr;
        } else {
            // A name of the wrong type is reported with the other properties.
            auto name = node.find("name");
            obj = world_.CreateGameObject(name != node.end() && name->is_string() ? name->get<std::string>() : "GameObject");
            // A root is put to sleep before it gets components or children, so they join an
            // inactive tree.
            if (!parent) obj->SetActive(false);
            if (parent) obj->transform().SetParent(parent, false);
            for (auto& [key, value] : node.items()) {
                // "overrides" is missing here because a plain node has no prefab to change; there
                // it is reported as unknown.
                static const char* known[] = {"name", "id", "tag", "layer", "active", "position", "rotation",
                                              "scale", "components", "children"};
                if (std::find_if(std::begin(known), std::end(known), [&key = key](const char* k) { return key == k; }) ==
                    std::end(known))
                    ctx.Error("unknown key \"" + key + "\"");
            }
            if (auto c = node.find("components"); c != node.end()) BuildComponents(*obj, *c, ctx.Child(".components"));
        }
        ApplyObjectProperties(*obj, node, ctx, parent != nullptr);
        // Children of an instance node are added to those the prefab brought. They use the outer
        // scope, so their ids belong to the file that lists them.
        if (auto c = node.find("children"); c != node.end()) {
            if (!c->is_array()) {
                ctx.Child(".children").Error("expected a list of nodes");
            } else {
                // A child that fails leaves its error and null, which is ignored here so that its
                // siblings are still checked.
                for (size_t i = 0; i < c->size(); ++i)
                    BuildNode((*c)[i], &obj->transform(), scope, path + ".children[" + std::to_string(i) + "]", depth);
            }
        }
        return obj;
    }

    // Call this once all nodes of the scope are built, since ids are registered during the build.
    // The list is moved out first, so a callback that queues more does not disturb the loop; what
    // it queues waits for another call.
    void ResolveDeferred(IdScope& scope) {
        auto deferred = std::move(scope.deferred);
        scope.deferred.clear();
        for (auto& d : deferred) d();
    }

private:
    // Builds the prefab named by a node in a fresh scope. Two instances of one prefab can
    // therefore use the same ids without clashing, and neither side can refer to ids of the other.
    GameObject* BuildInstance(const json& node, const json& prefabName, Transform* parent, IdScope& outer,
                              const std::string& path, int depth) {
        FieldContext ctx(outer, errors_, path + ".prefab");
        if (!prefabName.is_string()) {
            ctx.Error("expected a prefab path");
            return nullptr;
        }
        if (depth >= kMaxPrefabDepth) {
            ctx.Error("prefabs nest too deep (a prefab that contains itself?)");
            return nullptr;
        }
        std::string error;
        const Prefab* prefab = Resources::Get().Load<Prefab>(prefabName.get<std::string>(), &error);
        if (!prefab) {
            ctx.Error(error);
            return nullptr;
        }
        IdScope inner;
        inner.file = prefab->file;
        // The path starts empty because errors inside now carry the prefab's file name. The parent
        // is passed through: when it is null, the inner call puts the root to sleep.
        GameObject* obj = BuildNode(*prefab->root, parent, inner, "", depth + 1);
        if (!obj) return nullptr;
        // The prefab's references are settled before its scope ends and before the overrides.
        // Overrides use the outer scope, so a reference set there names an id of the outer file.
        ResolveDeferred(inner);
        if (auto o = node.find("overrides"); o != node.end()) ApplyOverrides(*obj, *o, FieldContext(outer, errors_, path + ".overrides"));
        for (auto& [key, value] : node.items()) {
            static const char* known[] = {"prefab", "name", "id", "tag", "layer", "active", "position", "rotation",
                                          "scale", "children", "overrides"};
            if (std::find_if(std::begin(known), std::end(known), [&key = key](const char* k) { return key == k; }) == std::end(known))
                FieldContext(outer, errors_, path).Error("unknown key \"" + key + "\"");
        }
        return obj;
    }

    // Each key is a child path looked up from the prefab's root, with the empty key meaning the
    // root itself. A bad entry is reported and skipped, and the rest still apply.
    void ApplyOverrides(GameObject& root, const json& overrides, const FieldContext& ctx) {
        if (!overrides.is_object()) {
            ctx.Error("expected an object of child paths");
            return;
        }
        for (auto& [childPath, changes] : overrides.items()) {
            FieldContext at = ctx.Child("[\"" + childPath + "\"]");
            Transform* t = childPath.empty() ? &root.transform() : root.transform().Find(childPath);
            if (!t) {
                at.Error("no child \"" + childPath + "\" in the prefab");
                continue;
            }
            if (!changes.is_object()) {
                at.Error("expected an object of components");
                continue;
            }
            for (auto& [name, fields] : changes.items()) {
                // "active" is taken as the object's flag before component names are looked up.
                if (name == "active") {
                    if (fields.is_boolean()) t->gameObject().SetActive(fields.get<bool>());
                    else at.Child(".active").Error("expected a boolean");
                    continue;
                }
                const ComponentType* type = ComponentRegistry::Get().Find(name);
                Component* comp = nullptr;
                // Types are compared by address, so the match is exact and a base type does not
                // count. The first match is taken; a second component of the same type on the
                // object cannot be reached by an override.
                if (type)
                    for (auto& c : t->gameObject().components())
                        if (&c->componentType() == type) {
                            comp = c.get();
                            break;
                        }
                if (!comp) {
                    at.Child("." + name).Error("the object has no component " + name);
                    continue;
                }
                // Nothing is skipped here: "type" and "id" have no special meaning in an override
                // and count as field names.
                SetFields(*comp, fields, at.Child("." + name), {});
            }
        }
    }

    void BuildComponents(GameObject& obj, const json& list, const FieldContext& ctx) {
        if (!list.is_array()) {
            ctx.Error("expected a list of components");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            FieldContext at = ctx.Child("[" + std::to_string(i) + "]");
            const json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                at.Error("expected an object with a \"type\"");
                continue;
            }
            std::string typeName = c["type"].get<std::string>();
            const ComponentType* type = ComponentRegistry::Get().Find(typeName);
            // A registered type without a create function cannot be built from content, so it gets
            // the same error as a name nobody registered.
            if (!type || !type->create) {
                at.Error("unknown component \"" + typeName + "\"");
                continue;
            }
            Component* comp = obj.AddComponent(*type);
            // If two components in a scope share an id, the one built later replaces the earlier
            // in the table.
            if (auto id = c.find("id"); id != c.end()) {
                if (id->is_string()) at.scope().components[id->get<std::string>()] = comp;
                else at.Child(".id").Error("expected a string");
            }
            SetFields(*comp, c, at, {"type", "id"});
        }
    }

    void SetFields(Component& comp, const json& fields, const FieldContext& ctx, std::initializer_list<const char*> skip) {
        if (!fields.is_object()) {
            ctx.Error("expected an object of fields");
            return;
        }
        // nlohmann::json sorts the keys of an object, so fields are set in alphabetical order, not
        // in file order. A setter must not count on another field having been set first because
        // the file lists it first.
        for (auto& [key, value] : fields.items()) {
            if (std::find_if(skip.begin(), skip.end(), [&key = key](const char* s) { return key == s; }) != skip.end()) continue;
            FieldContext at = ctx.Child("." + key);
            const ComponentType::Field* f = comp.componentType().FindField(key);
            if (!f) {
                at.Error("unknown field \"" + key + "\" of " + comp.componentType().name);
                continue;
            }
            f->set(comp, value, at);
        }
    }

    // Applies just the keys that are present, which lets an instance node run over a prefab root
    // and change only what it mentions. A value of the wrong type is reported and leaves the
    // property as it was.
    void ApplyObjectProperties(GameObject& obj, const json& node, const FieldContext& ctx, bool hasParent) {
        if (auto v = node.find("name"); v != node.end()) {
            if (v->is_string()) obj.name = v->get<std::string>();
            else ctx.Child(".name").Error("expected a string");
        }
        if (auto v = node.find("id"); v != node.end()) {
            if (v->is_string()) ctx.scope().objects[v->get<std::string>()] = &obj;
            else ctx.Child(".id").Error("expected a string");
        }
        if (auto v = node.find("tag"); v != node.end()) {
            if (v->is_string()) obj.tag = v->get<std::string>();
            else ctx.Child(".tag").Error("expected a string");
        }
        if (auto v = node.find("layer"); v != node.end()) {
            // Layers are given by name only: a number ends up as -1 and is reported like an
            // unknown name.
            int layer = v->is_string() ? ProjectSettings::Get().LayerIndex(v->get<std::string>()) : -1;
            if (layer < 0) ctx.Child(".layer").Error("unknown layer " + v->dump());
            else obj.layer = layer;
        }
        Transform& t = obj.transform();
        if (auto v = node.find("position"); v != node.end()) {
            Vec3 p;
            if (FieldCodec<Vec3>::Set(p, *v, ctx.Child(".position")) && Placeable(p, ctx.Child(".position"))) t.SetLocalPosition(p);
        }
        if (auto v = node.find("rotation"); v != node.end()) {
            Vec3 e;
            // A single number turns about z, so 90 becomes (0, 0, 90). The second branch tests for
            // a number again so that one the float codec refused is not reported a second time as
            // a bad vector.
            if (float z = 0; v->is_number() && FieldCodec<float>::Set(z, *v, ctx.Child(".rotation"))) t.SetLocalEulerAngles({0, 0, z});
            else if (!v->is_number() && FieldCodec<Vec3>::Set(e, *v, ctx.Child(".rotation"))) t.SetLocalEulerAngles(e);
        }
        if (auto v = node.find("scale"); v != node.end()) {
            Vec3 s;
            FieldContext at = ctx.Child(".scale");
            if (float k = 0; v->is_number()) {
                // One number scales all three axes, so 2 becomes (2, 2, 2).
                if (FieldCodec<float>::Set(k, *v, at) && Placeable({k, k, k}, at)) t.SetLocalScale({k, k, k});
            } else if (v->is_array() && v->size() == 2 && FieldCodec<Vec3>::Set(s, *v, at)) {
                // The codec fills a missing third element with 0, which as a scale would flatten
                // the object; [2, 3] therefore becomes (2, 3, 1).
                if (Placeable(s, at)) t.SetLocalScale({s.x, s.y, 1});
            } else if (FieldCodec<Vec3>::Set(s, *v, at) && Placeable(s, at)) {
                t.SetLocalScale(s);
            }
        }
        if (auto v = node.find("active"); v != node.end()) {
            if (!v->is_boolean()) ctx.Child(".active").Error("expected a boolean");
            // A root stays inactive while it is built; its own flag is applied when it wakes.
            else if (hasParent) obj.SetActive(v->get<bool>());
        }
    }

    World& world_;
    std::vector<std::string>& errors_;
    size_t built_ = 0;
};

// Finds the flag a root wakes to: the node's own "active", else that of the prefab it names,
// followed from prefab to prefab, else true. Call it only for a root that has been built, because
// the build has then shown that the chain of prefabs ends.
bool RootActiveFlag(const json& node) {
    if (!node.is_object()) return true;
    auto v = node.find("active");
    if (v != node.end() && v->is_boolean()) return v->get<bool>();
    if (auto p = node.find("prefab"); p != node.end() && p->is_string()) {
        if (const Prefab* prefab = Resources::Get().Load<Prefab>(p->get<std::string>())) return RootActiveFlag(*prefab->root);
    }
    return true;
}

}  // namespace

// Builds without the parent, so the tree sleeps even if the parent is active, and attaches it only
// when all is well. The caller's list may already hold other problems, so success is judged by
// whether it grew.
GameObject* ContentLoader::Instantiate(const Prefab& prefab, Transform* parent, std::vector<std::string>& errors) {
    World& world = World::Current();
    size_t before = errors.size();
    Builder builder(world, errors);
    IdScope scope;
    scope.file = prefab.file;
    GameObject* obj = builder.BuildNode(*prefab.root, nullptr, scope, "", 0);
    if (obj) builder.ResolveDeferred(scope);
    // A null root has always added an error, so past this test the object exists.
    if (errors.size() != before) {
        world.Destroy(obj);
        return nullptr;
    }
    // Attached before it wakes, so that waking components already have their parent.
    if (parent) obj->transform().SetParent(parent, false);
    obj->SetActive(RootActiveFlag(*prefab.root));
    return obj;
}

GameObject* ContentLoader::Instantiate(const Prefab& prefab, Transform* parent) {
    std::vector<std::string> errors;
    GameObject* obj = Instantiate(prefab, parent, errors);
    for (const auto& e : errors) spdlog::error("{}", e);
    return obj;
}

// Everything a scene build carries from one frame to the next.
struct ContentLoader::SceneBuild::State {
    State(World& w, const std::string& path) : world(w), file(path + ".json"), builder(w, errors) { scope.file = file; }

    World& world;
    std::string file;
    std::vector<std::string> errors;
    Builder builder;
    IdScope scope;
    // Stays an empty list when the file cannot be used, which makes BuildNext return false and
    // progress return 1 at once.
    json objects = json::array();
    size_t next = 0;
    // Frames may pass between building and waking, so each use first tests whether the object is
    // still there.
    std::vector<std::pair<Ref<GameObject>, bool>> roots;  // with the active flag each wakes to
    bool resolved = false;
    // Marks the handover: until it is set the destructor destroys the roots, afterwards the world
    // keeps them.
    bool woken = false;
};

// A file that cannot be read or has the wrong shape is only noted here; the caller learns of it
// from Resolve.
ContentLoader::SceneBuild::SceneBuild(World& world, const std::string& path)
    : state_(std::make_unique<State>(world, path)) {
    State& s = *state_;
    json scene;
    std::string error;
    if (!ReadJsonFile(s.file, scene, error)) s.errors.push_back(error);
    else if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        s.errors.push_back(s.file + ": expected { \"objects\": [ ... ] }");
    else s.objects = std::move(scene["objects"]);
}

ContentLoader::SceneBuild::~SceneBuild() {
    if (state_->woken) return;
    for (auto& [obj, active] : state_->roots)
        if (GameObject* o = obj.get()) state_->world.Destroy(o);
}

// True means that an entry was used up, not that it built. The index moves on first, so a failed
// root is not tried again and still counts as progress: after two of four entries progress is 0.5,
// whatever became of them.
bool ContentLoader::SceneBuild::BuildNext() {
    State& s = *state_;
    if (s.next >= s.objects.size()) return false;
    size_t i = s.next++;
    if (GameObject* obj = s.builder.BuildNode(s.objects[i], nullptr, s.scope, "objects[" + std::to_string(i) + "]", 0))
        s.roots.emplace_back(obj, RootActiveFlag(s.objects[i]));
    return true;
}

float ContentLoader::SceneBuild::progress() const {
    const State& s = *state_;
    return s.objects.empty() ? 1.0f : static_cast<float>(s.next) / static_cast<float>(s.objects.size());
}

std::vector<GameObject*> ContentLoader::SceneBuild::roots() const {
    std::vector<GameObject*> built;
    for (const auto& [obj, active] : state_->roots)
        if (GameObject* o = obj.get()) built.push_back(o);
    return built;
}

// The building and resolving happen once; a further call only appends the same problems again.
// They are copied, not moved, because Wake looks at the list too.
bool ContentLoader::SceneBuild::Resolve(std::vector<std::string>& errors) {
    State& s = *state_;
    if (!s.resolved) {
        while (BuildNext()) {
        }
        // Runs even after errors, so bad references join the same report. A node that failed never
        // registered its id, so references to it are listed as well.
        s.builder.ResolveDeferred(s.scope);
        s.resolved = true;
    }
    errors.insert(errors.end(), s.errors.begin(), s.errors.end());
    return s.errors.empty();
}

// Does nothing before Resolve, after a problem or on a second call.
void ContentLoader::SceneBuild::Wake() {
    if (!state_->resolved || !state_->errors.empty() || state_->woken) return;
    // Set before the loop, so a nested call made while the roots wake returns at once.
    state_->woken = true;
    for (auto& [obj, active] : state_->roots)
        if (GameObject* o = obj.get()) o->SetActive(active);
}

bool ContentLoader::LoadScene(World& world, const std::string& path, std::vector<std::string>& errors) {
    SceneBuild build(world, path);
    if (!build.Resolve(errors)) return false;
    build.Wake();
    return true;
}

// Never wakes the build, so its destructor destroys the roots on return. The pointers given to
// `inspect` are valid only during that call.
bool ContentLoader::CheckScene(World& world, const std::string& path, std::vector<std::string>& errors, const Inspect& inspect) {
    SceneBuild build(world, path);
    bool ok = build.Resolve(errors);
    if (ok && inspect) inspect(build.roots());
    return ok;
}

// Repeats the building half of Instantiate, because Instantiate would wake the result. The tree is
// destroyed whether or not it built cleanly, so `inspect` must not keep the pointer.
bool ContentLoader::CheckPrefab(World& world, const std::string& path, std::vector<std::string>& errors, const Inspect& inspect) {
    std::string error;
    const Prefab* prefab = Resources::Get().Load<Prefab>(path, &error);
    if (!prefab) {
        errors.push_back(error);
        return false;
    }
    size_t before = errors.size();
    Builder builder(world, errors);
    IdScope scope;
    scope.file = prefab->file;
    GameObject* obj = builder.BuildNode(*prefab->root, nullptr, scope, "", 0);
    if (obj) builder.ResolveDeferred(scope);
    if (obj && inspect && errors.size() == before) inspect({obj});
    world.Destroy(obj);
    return errors.size() == before;
}

}  // namespace engine
