#include "engine/data/FieldCodec.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string JsonTypeName(const nlohmann::json& j) {
    if (j.is_number_integer()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_boolean()) return "a boolean";
    if (j.is_array()) return "a list";
    if (j.is_object()) return "an object";
    return "null";
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ParseColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return false;
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (const auto& e : j)
            if (!e.is_number()) return false;
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return true;
    }
    return false;
}

Object* ResolveReference(const std::string& id, const FieldContext& ctx, bool wantObject,
                         Component* (*pick)(GameObject&), bool (*accept)(Component*), const char* typeName) {
    auto& scope = ctx.scope();
    auto obj = scope.objects.find(id);
    if (wantObject) {
        if (obj != scope.objects.end()) return obj->second;
        ctx.Error("no object with id \"" + id + "\" in this file");
        return nullptr;
    }
    auto comp = scope.components.find(id);
    if (comp != scope.components.end()) {
        if (accept(comp->second)) return comp->second;
        ctx.Error("component \"" + id + "\" is not of the field's type");
        return nullptr;
    }
    if (obj != scope.objects.end()) {
        if (Component* c = pick(*obj->second)) return c;
        ctx.Error("object \"" + id + "\" has no component of the field's type (" + typeName + ")");
        return nullptr;
    }
    ctx.Error("no object or component with id \"" + id + "\" in this file");
    return nullptr;
}

bool FieldCodec<bool>::Set(bool& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (j.is_boolean()) return out = j.get<bool>(), true;
    if (j.is_number_integer()) return out = j.get<long long>() != 0, true;
    ctx.Error("expected a boolean, got " + JsonTypeName(j));
    return false;
}

bool FieldCodec<int>::Set(int& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (j.is_number_integer()) return out = j.get<int>(), true;
    ctx.Error("expected an integer, got " + JsonTypeName(j));
    return false;
}

namespace {
template <class F>
bool SetNumber(F& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (j.is_number()) return out = j.get<F>(), true;
    ctx.Error("expected a number, got " + JsonTypeName(j));
    return false;
}
}  // namespace

bool FieldCodec<float>::Set(float& out, const nlohmann::json& j, const FieldContext& ctx) { return SetNumber(out, j, ctx); }

bool FieldCodec<double>::Set(double& out, const nlohmann::json& j, const FieldContext& ctx) { return SetNumber(out, j, ctx); }

bool FieldCodec<std::string>::Set(std::string& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (j.is_string()) return out = j.get<std::string>(), true;
    ctx.Error("expected a string, got " + JsonTypeName(j));
    return false;
}

bool SetEnumIndex(int& out, const nlohmann::json& j, const FieldContext& ctx, std::span<const std::string_view> names) {
    if (j.is_number_integer()) return out = j.get<int>(), true;
    if (!names.empty() && j.is_string()) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == j.get<std::string>()) return out = static_cast<int>(i), true;
        ctx.Error("unknown name \"" + j.get<std::string>() + "\"");
        return false;
    }
    ctx.Error("expected an enumeration value, got " + JsonTypeName(j));
    return false;
}

bool FieldCodec<Vec2>::Set(Vec2& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return out = {j[0].get<float>(), j[1].get<float>()}, true;
    ctx.Error("expected [x, y], got " + JsonTypeName(j));
    return false;
}

bool FieldCodec<Vec3>::Set(Vec3& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        bool numbers = true;
        for (const auto& e : j) numbers = numbers && e.is_number();
        if (numbers) return out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f}, true;
    }
    ctx.Error("expected [x, y, z], got " + JsonTypeName(j));
    return false;
}

bool FieldCodec<Color>::Set(Color& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (ParseColor(j, out)) return true;
    ctx.Error("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + JsonTypeName(j));
    return false;
}

bool ReadName(std::optional<std::string>& out, const nlohmann::json& j, const FieldContext& ctx,
              const std::string& expected) {
    out.reset();
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.Error("expected " + expected + ", got " + JsonTypeName(j));
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool ReadListSize(size_t& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list, got " + JsonTypeName(j));
        return false;
    }
    out = j.size();
    return true;
}

const nlohmann::json& ListElement(const nlohmann::json& j, size_t index) { return j[index]; }

}  // namespace engine
