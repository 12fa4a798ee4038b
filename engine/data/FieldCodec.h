#pragma once
// How a field of each C++ type is read from content JSON. Numbers, strings, enums (by number or by
// name), vectors, colours, references to objects and components of the same file, assets by path,
// and lists of any of these.
#include <nlohmann/json.hpp>
#include <string>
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

template <>
struct FieldCodec<bool> {
    static bool Set(bool& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (j.is_boolean()) return out = j.get<bool>(), true;
        if (j.is_number_integer()) return out = j.get<long long>() != 0, true;
        ctx.Error("expected a boolean, got " + JsonTypeName(j));
        return false;
    }
};

template <>
struct FieldCodec<int> {
    static bool Set(int& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (j.is_number_integer()) return out = j.get<int>(), true;
        ctx.Error("expected an integer, got " + JsonTypeName(j));
        return false;
    }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static bool Set(F& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (j.is_number()) return out = j.get<F>(), true;
        ctx.Error("expected a number, got " + JsonTypeName(j));
        return false;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Set(std::string& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (j.is_string()) return out = j.get<std::string>(), true;
        ctx.Error("expected a string, got " + JsonTypeName(j));
        return false;
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Set(E& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (j.is_number_integer()) return out = static_cast<E>(j.get<int>()), true;
        if constexpr (EnumNames<E>::kDefined) {
            if (j.is_string()) {
                const auto& names = EnumNames<E>::kNames;
                for (size_t i = 0; i < names.size(); ++i)
                    if (names[i] == j.get<std::string>()) return out = static_cast<E>(i), true;
                ctx.Error("unknown name \"" + j.get<std::string>() + "\"");
                return false;
            }
        }
        ctx.Error("expected an enumeration value, got " + JsonTypeName(j));
        return false;
    }
};

template <>
struct FieldCodec<Vec2> {
    static bool Set(Vec2& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
            return out = {j[0].get<float>(), j[1].get<float>()}, true;
        ctx.Error("expected [x, y], got " + JsonTypeName(j));
        return false;
    }
};

template <>
struct FieldCodec<Vec3> {
    static bool Set(Vec3& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
            bool numbers = true;
            for (const auto& e : j) numbers = numbers && e.is_number();
            if (numbers) return out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f}, true;
        }
        ctx.Error("expected [x, y, z], got " + JsonTypeName(j));
        return false;
    }
};

template <>
struct FieldCodec<Color> {
    static bool Set(Color& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (ParseColor(j, out)) return true;
        ctx.Error("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + JsonTypeName(j));
        return false;
    }
};

// Finds the object or component named by an id of the file; reports a dangling reference.
Object* ResolveReference(const std::string& id, const FieldContext& ctx, bool wantObject,
                         Component* (*pick)(GameObject&), bool (*accept)(Component*), const char* typeName);

template <class T>
struct FieldCodec<Ref<T>> {
    static bool Set(Ref<T>& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (j.is_null()) return out.reset(), true;
        if (!j.is_string()) {
            ctx.Error("expected the id of an object in this file, got " + JsonTypeName(j));
            return false;
        }
        std::string id = j.get<std::string>();
        ctx.Defer([&out, id](const FieldContext& c) {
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
        if (j.is_null()) return out = nullptr, true;
        if (!j.is_string()) {
            ctx.Error(std::string("expected the path of the ") + AssetTraits<T>::kKind + ", got " + JsonTypeName(j));
            return false;
        }
        std::string error;
        out = Resources::Get().Load<T>(j.get<std::string>(), &error);
        if (!out) ctx.Error(error);
        return out != nullptr;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Set(std::vector<T>& out, const nlohmann::json& j, const FieldContext& ctx) {
        if (!j.is_array()) {
            ctx.Error("expected a list, got " + JsonTypeName(j));
            return false;
        }
        out.clear();
        out.resize(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool v = false;
                ok = FieldCodec<bool>::Set(v, j[i], ctx.Child("[" + std::to_string(i) + "]")) && ok;
                out[i] = v;
            } else {
                ok = FieldCodec<T>::Set(out[i], j[i], ctx.Child("[" + std::to_string(i) + "]")) && ok;
            }
        }
        return ok;
    }
};

}  // namespace engine
