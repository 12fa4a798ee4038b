/*
 * Builds an object with its Transform already in place and tells the World about later attachments
 * and changes of the active flag.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    // Wired by hand rather than through Attach, so the world gets no OnComponentAttached call for
    // the Transform.
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner must be set before the world is notified.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    world_->OnComponentAttached(*raw);
}

Component* GameObject::AddComponent(const ComponentType& type) { return type.create ? type.create(*this) : nullptr; }

}  // namespace engine
