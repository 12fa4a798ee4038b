#include "engine/anim/AnimationSystem.h"

#include <algorithm>

namespace engine {

void AnimationSystem::Register(Animated& animated) { animated_.push_back(&animated); }

void AnimationSystem::Unregister(Animated& animated) {
    auto it = std::find(animated_.begin(), animated_.end(), &animated);
    if (it == animated_.end()) return;
    *it = nullptr;
    ++gaps_;
}

void AnimationSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Animations) return;
    float deltaTime = world_.time().deltaTime;
    // By index up to the count at the start: handlers may enable (append) or disable (null) others.
    for (size_t i = 0, n = animated_.size(); i < n; ++i)
        if (Animated* a = animated_[i]) a->Advance(deltaTime);
    if (gaps_ > 0) {
        std::erase(animated_, nullptr);
        gaps_ = 0;
    }
}

}  // namespace engine
