#pragma once
// How a field of each C++ type is read from content JSON. Numbers (inside their type's range),
// strings, enums (a member's number or name), vectors, colours, references to objects and
// components of the same file, assets by path, lists of any of these, and any of these that the
// content may leave out (std::optional: none unless the content names it).
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Resources.h"

namespace engine {

template <class T, class Enable = void>
struct FieldCodec;

std::string JsonTypeName(const nlohmann::json& j);
// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with components 0..1.
bool ParseColor(const nlohmann::json& j, Color& out);

// The plain kinds are read in FieldCodec.cpp, so that a component's source does not compile the
// JSON library; the templates below reach the JSON only through the functions declared here.
template <>
struct FieldCodec<bool> {
    static bool Set(bool& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldCodec<int> {
    static bool Set(int& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldCodec<float> {
    static bool Set(float& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldCodec<double> {
    static bool Set(double& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldCodec<std::string> {
    static bool Set(std::string& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldCodec<Vec2> {
    static bool Set(Vec2& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
    static bool Set(Vec3& out, const nlohmann::json& j, const FieldContext& ctx);
};
template <>
struct FieldCodec<Color> {
    static bool Set(Color& out, const nlohmann::json& j, const FieldContext& ctx);
};

// An enumeration member by its number (0 to the count of `names` less one) or by its name.
bool SetEnumIndex(int& out, const nlohmann::json& j, const FieldContext& ctx, std::span<const std::string_view> names);
// The id or path a reference or asset field holds: false with an error when it is not a string;
// none when the field is null. `expected` names what was wanted.
bool ReadName(std::optional<std::string>& out, const nlohmann::json& j, const FieldContext& ctx,
              const std::string& expected);
// The number of elements of a list field; false with an error when it is not a list.
bool ReadListSize(size_t& out, const nlohmann::json& j, const FieldContext& ctx);
const nlohmann::json& ListElement(const nlohmann::json& j, size_t index);

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Set(E& out, const nlohmann::json& j, const FieldContext& ctx) {
        // The names tell which numbers are members: any other number would be no member at all.
        static_assert(EnumNames<E>::kDefined, "an enumeration set from content needs ENUM_NAMES");
        int index = 0;
        if (!SetEnumIndex(index, j, ctx, EnumNames<E>::kNames)) return false;
        out = static_cast<E>(index);
        return true;
    }
};

// Finds the object or component named by an id of the file; reports a dangling reference.
Object* ResolveReference(const std::string& id, const FieldContext& ctx, bool wantObject,
                         Component* (*pick)(GameObject&), bool (*accept)(Component*), const char* typeName);

template <class T>
struct FieldCodec<Ref<T>> {
    static bool Set(Ref<T>& out, const nlohmann::json& j, const FieldContext& ctx) {
        std::optional<std::string> name;
        if (!ReadName(name, j, ctx, "the id of an object in this file")) return false;
        if (!name) return out.reset(), true;
        ctx.Defer([&out, id = *name](const FieldContext& c) {
            if constexpr (std::is_same_v<T, GameObject>) {
                out = static_cast<GameObject*>(ResolveReference(id, c, true, nullptr, nullptr, "object"));
            } else {
                Object* o = ResolveReference(
                    id, c, false, [](GameObject& g) -> Component* { return g.GetComponent<T>(); },
                    [](Component* comp) { return dynamic_cast<T*>(comp) != nullptr; }, typeid(T).name());
                out = dynamic_cast<T*>(static_cast<Component*>(o));
            }
        });
        return true;
    }
};

// Assets by path: `const Sprite*`, `const Prefab*`, `const AudioClip*`...
template <class T>
struct FieldCodec<const T*> {
    static bool Set(const T*& out, const nlohmann::json& j, const FieldContext& ctx) {
        std::optional<std::string> path;
        if (!ReadName(path, j, ctx, std::string("the path of the ") + AssetTraits<T>::kKind)) return false;
        if (!path) return out = nullptr, true;
        std::string error;
        out = Resources::Get().Load<T>(*path, &error);
        if (!out) ctx.Error(error);
        return out != nullptr;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Set(std::vector<T>& out, const nlohmann::json& j, const FieldContext& ctx) {
        size_t count = 0;
        if (!ReadListSize(count, j, ctx)) return false;
        out.clear();
        out.resize(count);
        bool ok = true;
        for (size_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool v = false;
                ok = FieldCodec<bool>::Set(v, ListElement(j, i), ctx.Element(i)) && ok;
                out[i] = v;
            } else {
                ok = FieldCodec<T>::Set(out[i], ListElement(j, i), ctx.Element(i)) && ok;
            }
        }
        return ok;
    }
};

// Set only by a file that names the field, so a component can tell "left out" from any value.
template <class T>
struct FieldCodec<std::optional<T>> {
    static bool Set(std::optional<T>& out, const nlohmann::json& j, const FieldContext& ctx) {
        // Kept when set again (a prefab's override): references still to resolve point into it.
        if (!out) out.emplace();
        return FieldCodec<T>::Set(*out, j, ctx);
    }
};

}  // namespace engine
