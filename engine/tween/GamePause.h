#pragma once
// Pauses the game for as long as any reason holds it (an advertisement on screen, the consent
// dialog): from the first hold the time scale is 0 and the running tweens stand still, and only the
// last release resumes both, so one ad closing never starts a game another reason still holds.
// Reached as world.System<engine::GamePause>().
//
//     pause.Hold(this);     // the dialog opens
//     pause.Release(this);  // it closes; the game runs again unless something else holds it
#include <vector>

#include "engine/core/World.h"

namespace engine {

class GamePause final : public WorldSystem {
public:
    explicit GamePause(World& world);
    void Step(FramePhase) override {}

    // A reason is any address its holder owns; holding again with the same reason counts once,
    // and releasing a reason that does not hold does nothing.
    void Hold(const void* reason);
    void Release(const void* reason);
    bool paused() const { return !reasons_.empty(); }

private:
    World& world_;
    std::vector<const void*> reasons_;
};

}  // namespace engine
