/*
 * Looks up fields, methods and ancestry by walking from a type along its base pointers, and keeps
 * the name-to-type map that content is resolved through.
 */
#include "engine/core/ComponentType.h"

namespace engine {

const ComponentType::Field* ComponentType::FindField(std::string_view fieldName) const {
    // The most derived type is searched first, so its field hides a base field of the same name.
    for (const ComponentType* t = this; t; t = t->base)
        for (const Field& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const ComponentType::Method* ComponentType::FindMethod(std::string_view methodName) const {
    for (const ComponentType* t = this; t; t = t->base) {
        auto it = t->methods.find(methodName);
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

bool ComponentType::IsA(const ComponentType& other) const {
    for (const ComponentType* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

ComponentRegistry& ComponentRegistry::Get() {
    // Built on first use, so registrars in other source files can call it during static
    // initialisation, whatever their order.
    static ComponentRegistry registry;
    return registry;
}

// Stores only a pointer, so the description must outlive its entry; a repeated name replaces the
// earlier type.
void ComponentRegistry::Add(const ComponentType& type) { types_[type.name] = &type; }

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types_) names.push_back(name);
    return names;
}

}  // namespace engine
