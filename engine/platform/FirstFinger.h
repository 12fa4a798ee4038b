#pragma once
// Which finger of a touch screen is the game's one pointer: the first finger down, until it lifts.
// Another finger pressing meanwhile is ignored, all the way to its own lift, as a phone's
// single-pointer game does. Every way touches come in (the browser's, a replayed file's) asks here,
// so a file plays a two-finger touch as the page would have.
namespace engine {

class FirstFinger {
public:
    // True when `finger` goes down with no finger down: it is the pointer from now on.
    bool Press(int finger);
    // True while `finger` is the pointer.
    bool Follows(int finger) const { return down_ && finger_ == finger; }
    // True when the pointer's finger lifts (or its touch is cancelled): the pointer is free again.
    bool Release(int finger);
    bool down() const { return down_; }

private:
    bool down_ = false;
    int finger_ = -1;
};

}  // namespace engine
