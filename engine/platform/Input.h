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
//
// While something modal captures the input (an advertisement, the consent dialog), game code sees no
// press and no back key, and a touch it was following ends with a release in the next frame, as a
// cancelled touch does. The UI event system and the modal itself read the raw() pointer, so the
// modal's own buttons, drawn over everything, still work.
//
// Everything fed here can be written to a file and played back (InputRecorder, InputReplay); while
// a file plays, what the platform feeds is ignored.
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/platform/InputEvent.h"

namespace engine {

class InputRecorder;

class Input final : public WorldSystem {
public:
    explicit Input(World& world) : world_(world) {}
    static Input& Get();
    void Step(FramePhase phase) override;

    bool pointerDown() const { return game_.down; }  // pressed this frame
    bool pointerHeld() const { return game_.held; }  // down now
    bool pointerUp() const { return game_.up; }      // released this frame
    // Screen pixels of the play area, origin bottom-left, y up (see Screen).
    Vec2 pointerPosition() const { return position_; }
    // The pointer through the main camera (or the default view).
    Vec3 pointerWorldPosition() const;
    bool backPressed() const { return game_.back; }

    struct Buttons {
        bool down = false, held = false, up = false, back = false;
    };
    // The pointer and back key whatever captures them.
    const Buttons& raw() const { return raw_; }

    // An owner is any address its holder owns; capturing twice with one owner counts once.
    void Capture(const void* owner);
    void ReleaseCapture(const void* owner);
    bool captured() const { return !captures_.empty(); }

    void Press(Vec2 screen);
    void Move(Vec2 screen);
    void Release(Vec2 screen);
    void PressBack();
    // The window gained or lost the focus: the world's components hear of it.
    void FocusChanged(bool hasFocus);

private:
    friend class InputRecorder;
    friend class InputReplay;
    // What a call brings, unless a replay has the input; the recorder hears of what it takes.
    bool Takes(InputEvent::Type type, Vec2 screen = {});

    struct Event {
        enum class Kind { Press, Move, Release } kind;
        Vec2 position;
    };
    // Applies waiting events up to the second press or release of the frame.
    void Drain();

    World& world_;
    InputRecorder* recorder_ = nullptr;
    bool replaying_ = false;
    Buttons raw_;
    Buttons game_;  // what game code sees: raw_ less what a capture takes
    bool cancelPending_ = false;
    std::vector<const void*> captures_;
    bool changedThisFrame_ = false;
    Vec2 position_;
    std::deque<Event> pending_;
};

}  // namespace engine
