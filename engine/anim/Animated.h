#pragma once
// What the AnimationSystem steps each frame: an enabled skeleton animation or simple animator.
namespace engine {

class Animated {
public:
    // Plays on by `deltaTime` game seconds and shows the pose reached.
    virtual void Advance(float deltaTime) = 0;

protected:
    ~Animated() = default;
};

}  // namespace engine
