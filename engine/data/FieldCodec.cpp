/*
 * Converts JSON values into field types and reports a mismatch with what was expected and what was
 * found. Ranges are tested before a value is narrowed, because the cast itself would wrap or be
 * undefined. Integers and enumerations share one range check, and the vectors and floating-point
 * fields share another. References are looked up in the id tables of the scope, so they can be
 * resolved only after the file's objects and components are registered there.
 */
#include "engine/data/FieldCodec.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

// The integer test comes first because is_number is true for integers as well.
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
// A finite number a float holds: converting a bigger one is undefined.
bool IsFloat(const nlohmann::json& j) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Reports nothing itself; the caller words the error. The output is written only on success.
bool ParseColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Seven characters are "#rrggbb" and nine add alpha. Both lengths are odd, so after the
        // "#" the digits come in pairs and s[i + 1] stays inside the string.
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        // Alpha stays 1 unless a fourth pair sets it: "#ff8000" gives 1, 128 / 255 (about 0.502),
        // 0 and 1.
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
            if (!IsFloat(e)) return false;
        // List elements are taken as they are, neither divided by 255 nor clamped, and a missing
        // alpha is 1.
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return true;
    }
    return false;
}

// Looks an id up for a reference field. A field that wants an object searches the objects only.
// Otherwise a component with that id comes first, and if its type is wrong the search ends with an
// error instead of trying an object of the same id. An object's id also works for a component
// field: `pick` then chooses the component from it.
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
    // 0 is false and any other integer true; a number written with a fraction, such as 1.0, is
    // refused.
    if (j.is_number_integer()) return out = j.get<long long>() != 0, true;
    ctx.Error("expected a boolean, got " + JsonTypeName(j));
    return false;
}

namespace {
// A whole number from lo to hi; a bigger one would wrap silently when narrowed.
bool SetInteger(int& out, const nlohmann::json& j, const FieldContext& ctx, long long lo, long long hi, const std::string& also) {
    if (!j.is_number_integer()) {
        ctx.Error("expected an integer, got " + JsonTypeName(j));
        return false;
    }
    // The library stores large positive integers as unsigned. Read as long long,
    // 18446744073709551615 would become -1 and could pass, so it is compared unsigned. Both
    // callers have a `lo` of 0 or less, so that branch needs no lower test.
    bool inRange = j.is_number_unsigned() ? j.get<unsigned long long>() <= static_cast<unsigned long long>(hi)
                                          : j.get<long long>() >= lo && j.get<long long>() <= hi;
    if (inRange) return out = static_cast<int>(j.get<long long>()), true;
    ctx.Error("must be from " + std::to_string(lo) + " to " + std::to_string(hi) + also + ", got " + j.dump());
    return false;
}

// A finite number the type holds: a float field given 1e39 would otherwise become infinite.
template <class F>
bool SetNumber(F& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_number()) {
        ctx.Error("expected a number, got " + JsonTypeName(j));
        return false;
    }
    double v = j.get<double>();
    if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<F>::max()) return out = static_cast<F>(v), true;
    // The limits are written with the JSON library because std::to_string would spell out the
    // largest float in dozens of digits.
    ctx.Error("must be a number from -" + nlohmann::json(std::numeric_limits<F>::max()).dump() + " to " +
              nlohmann::json(std::numeric_limits<F>::max()).dump() + ", got " + j.dump());
    return false;
}
}  // namespace

bool FieldCodec<int>::Set(int& out, const nlohmann::json& j, const FieldContext& ctx) {
    return SetInteger(out, j, ctx, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "");
}

bool FieldCodec<float>::Set(float& out, const nlohmann::json& j, const FieldContext& ctx) { return SetNumber(out, j, ctx); }

bool FieldCodec<double>::Set(double& out, const nlohmann::json& j, const FieldContext& ctx) { return SetNumber(out, j, ctx); }

bool FieldCodec<std::string>::Set(std::string& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (j.is_string()) return out = j.get<std::string>(), true;
    ctx.Error("expected a string, got " + JsonTypeName(j));
    return false;
}

// Accepts a member's number or its exact, case-sensitive name and stores the index. With the names
// LEFT and RIGHT, both 1 and "RIGHT" store 1, while 2 is reported as outside 0 to 1 with both
// names listed.
bool SetEnumIndex(int& out, const nlohmann::json& j, const FieldContext& ctx, std::span<const std::string_view> names) {
    std::string listed;
    for (std::string_view name : names) listed += (listed.empty() ? "" : ", ") + std::string(name);
    if (j.is_number_integer())
        return SetInteger(out, j, ctx, 0, static_cast<long long>(names.size()) - 1, " (" + listed + ")");
    if (j.is_string()) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == j.get<std::string>()) return out = static_cast<int>(i), true;
        ctx.Error("unknown name \"" + j.get<std::string>() + "\" (known: " + listed + ")");
        return false;
    }
    ctx.Error("expected an enumeration value, got " + JsonTypeName(j));
    return false;
}

bool FieldCodec<Vec2>::Set(Vec2& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_array() || j.size() != 2) {
        ctx.Error("expected [x, y], got " + JsonTypeName(j));
        return false;
    }
    bool ok = SetNumber(out.x, j[0], ctx.Element(0));
    // `ok` stands last so that y is read even when x failed and both errors are reported. After a
    // failure the output may hold one new element, so callers must go by the result.
    return SetNumber(out.y, j[1], ctx.Element(1)) && ok;
}

bool FieldCodec<Vec3>::Set(Vec3& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) {
        ctx.Error("expected [x, y, z], got " + JsonTypeName(j));
        return false;
    }
    bool ok = SetNumber(out.x, j[0], ctx.Element(0));
    ok = SetNumber(out.y, j[1], ctx.Element(1)) && ok;
    // Two elements are enough, and z is then 0: [3, 4] gives (3, 4, 0). Where 0 is the wrong
    // default, as for a scale, the caller has to replace it.
    out.z = 0;
    return (j.size() == 2 || SetNumber(out.z, j[2], ctx.Element(2))) && ok;
}

bool FieldCodec<Color>::Set(Color& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (ParseColor(j, out)) return true;
    ctx.Error("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + JsonTypeName(j));
    return false;
}

// Null is a valid way to say "no name": it returns true with `out` empty. A wrong type also leaves
// `out` empty, so only the result tells the two apart.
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

// On failure `out` keeps its old value.
bool ReadListSize(size_t& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list, got " + JsonTypeName(j));
        return false;
    }
    out = j.size();
    return true;
}

// The index is not checked and must be below the size of the list. The reference is valid only as
// long as `j` is.
const nlohmann::json& ListElement(const nlohmann::json& j, size_t index) { return j[index]; }

}  // namespace engine
