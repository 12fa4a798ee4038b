#pragma once
// Told when a transform it listens to, or an ancestor of that transform, changes: a module that caches
// world positions (the trigger areas) redoes only what moved instead of checking everything each frame.
namespace engine {

class TransformListener {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformListener() = default;
};

}  // namespace engine
