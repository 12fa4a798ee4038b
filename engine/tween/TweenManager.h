#pragma once
// Runs every tween of a world: reached as world.System<engine::TweenManager>(), stepped in the
// tween phase of each frame with the frame's game time, or real time for tweens set to it.
//
// Any value can be tweened through To<T> with a getter and a setter (float, Vec2, Vec3, Color);
// the target's liveness is checked every step, and a tween whose target is destroyed dies silently
// without touching it or completing. A module adds its helpers on top of To<T>, the target being the
// component that owns the value, so Kill(target) finds them:
//
//     inline Tween DOFade(TweenManager& tweens, SpriteRenderer& sprite, float alpha, float duration) {
//         return tweens.To<float>(&sprite, [&sprite] { return sprite.color().a; },
//                                 [&sprite](float a) { auto c = sprite.color(); c.a = a; sprite.SetColor(c); },
//                                 alpha, duration);
//     }
//
// Callbacks may start, kill or kill all tweens, the running one included. A tween started while the
// manager steps begins stepping in the next frame; one started earlier in a frame steps in that frame.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenManager final : public WorldSystem {
public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    void Step(FramePhase phase) override;

    template <TweenValue T>
    Tween To(Object* target, std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return Start(std::make_shared<detail::ValueTween<T>>(target, std::move(getter), std::move(setter), endValue,
                                                             duration));
    }
    Sequence NewSequence();
    // Runs a tween of a kind made elsewhere (a subclass of the core).
    Tween Start(std::shared_ptr<detail::TweenCore> tween);

    // Killing never runs OnComplete unless `complete`: then each tween jumps to its end and completes.
    // Kill(target) matches the target given at creation (or a sequence's SetTarget); it returns how
    // many tweens it killed.
    int Kill(const Object* target, bool complete = false);
    // Kills the tweens whose target is `root`'s object, one of its components, or any object or
    // component below it: a part of the scene stops without touching the tweens of the rest.
    int KillUnder(const Transform& root, bool complete = false);
    int KillAll(bool complete = false);
    void PauseAll();
    void PlayAll();

    // Tweens and sequences running or waiting (a sequence counts once, with its children).
    size_t ActiveCount() const;

private:
    template <class F>
    int ForEachActive(F&& visit);

    World& world_;
    std::vector<std::shared_ptr<detail::TweenCore>> running_;
    std::vector<std::shared_ptr<detail::TweenCore>> starting_;  // begin with the next step
};

}  // namespace engine
