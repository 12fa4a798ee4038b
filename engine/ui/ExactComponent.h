#pragma once
// The UI walks every object of every canvas several times a frame; finding its final component
// classes by their type description is a pointer comparison where GetComponent's dynamic_cast
// compares type names.
#include "engine/core/GameObject.h"

namespace engine {

// The first component of exactly the final class T on `go`, or null.
template <class T>
T* ExactComponent(const GameObject& go) {
    const ComponentType& type = T::StaticType();
    for (const auto& c : go.components())
        if (&c->componentType() == &type) return static_cast<T*>(c.get());
    return nullptr;
}

// Whether `c` is of class T or a class derived from it, by the type descriptions' base links.
template <class T>
bool IsComponentOf(const Component& c) {
    for (const ComponentType* t = &c.componentType(); t; t = t->base)
        if (t == &T::StaticType()) return true;
    return false;
}

}  // namespace engine
