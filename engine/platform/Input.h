#pragma once
// What the player does, readable by game code: one primary pointer (the mouse, or the first finger
// of a touch screen) and the back key (Escape). Reached as Input::Get() for the current world.
// The platform feeds events between frames; the "this frame" flags hold for the next frame and are
// cleared at its end. A frame sees at most one press or release: a quick tap whose press and release
// arrive together is pressed in one frame and released in the next. Tests feed the same calls:
//
//     auto& input = Input::Get();
//     input.Press({270, 480});  world.Step(dt);   // pointerDown() during this frame
//     input.Move({300, 500});   world.Step(dt);
//     input.Release({300, 500}); world.Step(dt);  // pointerUp()
#include <deque>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class Input final : public WorldSystem {
public:
    explicit Input(World&) {}
    static Input& Get();
    void Step(FramePhase phase) override;

    bool pointerDown() const { return down_; }  // pressed this frame
    bool pointerHeld() const { return held_; }  // down now
    bool pointerUp() const { return up_; }      // released this frame
    // Screen pixels of the play area, origin bottom-left, y up (see Screen).
    Vec2 pointerPosition() const { return position_; }
    // The pointer through the main camera (or the default view).
    Vec3 pointerWorldPosition() const;
    bool backPressed() const { return back_; }

    void Press(Vec2 screen);
    void Move(Vec2 screen);
    void Release(Vec2 screen);
    void PressBack() { back_ = true; }

private:
    struct Event {
        enum class Kind { Press, Move, Release } kind;
        Vec2 position;
    };
    // Applies waiting events up to the second press or release of the frame.
    void Drain();

    bool down_ = false, held_ = false, up_ = false, back_ = false;
    bool changedThisFrame_ = false;
    Vec2 position_;
    std::deque<Event> pending_;
};

}  // namespace engine
