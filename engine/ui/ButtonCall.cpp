/*
 * Reads one click entry from JSON and later runs it by method name. Set checks the shape of the
 * entry and stores method and argument at once, but leaves the target to a deferred step that
 * looks up the id and checks the method against the component's type. Invoke finds the method
 * again by name on each call and returns quietly if the target or the method is not there.
 */
#include "engine/ui/ButtonCall.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace engine {

void ButtonCall::Invoke() const {
    Component* c = target.get();
    if (!c) return;
    const ComponentType::Method* m = c->componentType().FindMethod(method);
    if (!m) return;
    if (!argument || !m->callWithArg) {
        m->call(*c);
    } else if (!m->callWithArg(*c, *argument)) {
        spdlog::warn("Button: {}.{} cannot take the argument {}", c->componentType().name, method, argument->dump());
    }
}

namespace {

// The target named by `id`: a component of the file, or the first component of an object of the
// file that has the method.
Component* ResolveTarget(const std::string& id, const std::string& method, const FieldContext& ctx) {
    auto& scope = ctx.scope();
    // Component ids are tried before object ids, so an id found in both means the component. If
    // that component lacks the method, the search ends with an error and does not go on to the
    // objects.
    if (auto c = scope.components.find(id); c != scope.components.end()) {
        if (c->second->componentType().FindMethod(method)) return c->second;
        ctx.Error(c->second->componentType().name + " \"" + id + "\" has no method named \"" + method + "\"");
        return nullptr;
    }
    if (auto o = scope.objects.find(id); o != scope.objects.end()) {
        for (const auto& c : o->second->components())
            if (c->componentType().FindMethod(method)) return c.get();
        ctx.Error("object \"" + id + "\" has no component with a method named \"" + method + "\"");
        return nullptr;
    }
    ctx.Error("no object or component with id \"" + id + "\" in this file");
    return nullptr;
}

}  // namespace

bool FieldCodec<ButtonCall>::Set(ButtonCall& out, const nlohmann::json& j, const FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected {\"target\": id, \"method\": name}, got " + JsonTypeName(j));
        return false;
    }
    // Errors are gathered, not returned one by one, so a single load reports each bad key of the
    // entry. Nothing is written to out until all checks have passed.
    bool ok = true;
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "method" && key != "argument") {
            ctx.Child("." + key).Error("unknown key \"" + key + "\"");
            ok = false;
        }
    auto target = j.find("target");
    auto method = j.find("method");
    if (target == j.end() || !target->is_string()) {
        ctx.Child(".target").Error("expected the id of a component or object in this file");
        ok = false;
    }
    if (method == j.end() || !method->is_string()) {
        ctx.Child(".method").Error("expected a method name");
        ok = false;
    }
    if (!ok) return false;
    out.method = method->get<std::string>();
    // Cleared first, so an absent or null argument leaves none behind from an earlier value of
    // out.
    out.argument.reset();
    if (auto arg = j.find("argument"); arg != j.end() && !arg->is_null()) out.argument = std::make_shared<const nlohmann::json>(*arg);
    // Holds out by reference, so the ButtonCall must stay at the same address until the deferred
    // step has run. The id is copied and does not depend on j.
    ctx.Defer([&out, id = target->get<std::string>()](const FieldContext& c) {
        Component* comp = ResolveTarget(id, out.method, c.Child(".target"));
        // ResolveTarget returns a component only if it has the method, so FindMethod cannot give
        // null here.
        if (comp && out.argument && !comp->componentType().FindMethod(out.method)->callWithArg)
            c.Child(".argument").Error("method \"" + out.method + "\" of " + comp->componentType().name + " takes no argument");
        out.target = comp;
    });
    return true;
}

}  // namespace engine
