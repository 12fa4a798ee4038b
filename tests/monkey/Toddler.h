#pragma once
// A small child at the game, for the toddler test: taps, double and triple taps, drags and rubs,
// a second finger pressing while the first drags, Back, the app leaving and coming back, idle
// moments. Most touches aim at something on screen (a button, a card, an instrument, a tooth, the
// guide hand's gesture) so that the child gets through treatments to the reward and the shop; a
// few land anywhere. The consent card and the advertisements' close buttons it leaves to a grown-up
// now and then (GrownUp), as a child hands the phone over. What it does comes out as replay lines.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/platform/InputEvent.h"

namespace engine {
class World;
}

class Toddler {
public:
    explicit Toddler(uint64_t seed) : dice_(seed) {}
    using Type = engine::InputEvent::Type;

    // What the child does before the next frame; the lines carry `frame`, the frames stepped so far.
    std::vector<engine::InputEvent> Act(engine::World& world, long frame);
    // One replay line.
    static engine::InputEvent Line(long frame, Type type, engine::Vec2 reference = {}, int finger = 0);

private:
    // Plans the next gesture from what is on screen, starting at `frame`.
    void Plan(engine::World& world, long frame);
    void PlanTaps(engine::Vec2 at, int taps, long frame);
    void PlanDrag(engine::Vec2 from, const std::vector<engine::Vec2>& through, long frame);
    void PlanGrownUp(engine::World& world, long frame);
    void Add(long frame, Type type, engine::Vec2 reference = {}, int finger = 0);
    // Somewhere a child would touch: mostly a thing on screen, sometimes anywhere.
    engine::Vec2 SomethingToTouch(engine::World& world);
    engine::Vec2 Anywhere();
    engine::Vec2 Jitter(engine::Vec2 reference, float px);
    int Frames(double minSeconds, double maxSeconds);

    engine::Random dice_;
    std::deque<engine::InputEvent> plan_;  // in frame order
    long busyUntil_ = 0;                   // no new gesture before this frame
    int grownUpTaps_ = 0;                  // taps left to the grown-up who took the phone
};
