#pragma once
// A grown-up at the stand-in services' cards: answers the consent card (types its sum, then agrees)
// and closes an advertisement as soon as it may, a rewarded one once its reward is granted. The
// autoplay bot and the toddler test both leave these cards to it, as a child would to a parent.
namespace engine {
class Button;
class World;
}  // namespace engine

class GrownUp {
public:
    // The card's button a grown-up would tap now; none when no card is up or it must be waited out.
    static engine::Button* ButtonToTap(engine::World& world);
};
