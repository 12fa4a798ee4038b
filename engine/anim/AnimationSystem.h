#pragma once
// Steps every enabled animation of a world in the animation phase of the frame, after the tweens,
// with the frame's game time: a time scale of 0 freezes them. Reached as
// world.System<engine::AnimationSystem>(); animations join it when enabled and leave when disabled.
// One enabled while the animations step (from a complete handler) first steps in the next frame.
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/core/World.h"

namespace engine {

class AnimationSystem final : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : world_(world) {}
    void Step(FramePhase phase) override;

    void Register(Animated& animated);
    void Unregister(Animated& animated);

private:
    World& world_;
    std::vector<Animated*> animated_;  // in enabling order; null slots are left by Unregister
    size_t gaps_ = 0;
};

}  // namespace engine
