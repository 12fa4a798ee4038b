#pragma once
// A parent taking the phone to go home at the end of a toddler run: lifts the child's fingers,
// brings the app back if the child sent it away, presses Back, confirms the question, closes what
// is in the way (GrownUp), presses Back again when nothing happened; on the reward screen, which
// Back leaves alone, taps continue. Its taps come out as replay lines, like the child's.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/InputEvent.h"

namespace engine {
class Button;
class World;
}  // namespace engine

class WayHome {
public:
    // What the parent does before the next frame. `fingersDown` and `away` are what the child
    // left: fingers on the screen, the app in the background.
    std::vector<engine::InputEvent> Act(engine::World& world, long frame, const std::map<int, engine::Vec2>& fingersDown, bool away);
    bool started() const { return startedAt_ >= 0; }
    // Game and real seconds since the parent took the phone.
    double seconds(engine::World& world) const;
    double realSeconds(engine::World& world) const;

private:
    std::vector<engine::InputEvent>& Back(std::vector<engine::InputEvent>& lines, long frame, double now);

    double startedAt_ = -1, startedReal_ = 0, lastBackAt_ = 0, lookedSince_ = 0;
    const engine::Button* looked_ = nullptr;
    std::optional<engine::Vec2> releaseAt_;
};
