#pragma once
// The order of a depth-first walk of the scene: roots in order, a parent before its children,
// siblings in sibling order, the components of one object in their order.
namespace engine {

class Component;

class SceneOrder {
public:
    // True when `a` comes after `b` in that walk.
    static bool After(const Component& a, const Component& b);
};

}  // namespace engine
