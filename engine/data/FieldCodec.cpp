#include "engine/data/FieldCodec.h"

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

}  // namespace engine
