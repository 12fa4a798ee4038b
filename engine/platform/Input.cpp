/*
 * Turns calls from the platform or a replay into per-frame pointer and back-key state. Pointer
 * calls pass Takes, join a queue and are applied by Drain, at once or when a later frame ends. The
 * state is kept twice, raw_ for what happened and game_ for what a capture lets through, and Step
 * clears the one-frame flags of both at the end of the frame.
 */
#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/platform/InputRecorder.h"
#include "engine/render/OrthoView.h"

namespace engine {

Input& Input::Get() { return World::Current().System<Input>(); }

Vec3 Input::pointerWorldPosition() const { return OrthoView::Current().ScreenToWorld(position_); }

// Events are recorded as they arrive, not when Drain applies them, so a replay queues them the
// same way.
bool Input::Takes(InputEvent::Type type, Vec2 screen) {
    if (replaying_) return false;
    if (recorder_) recorder_->Note(type, screen);
    return true;
}

void Input::Press(Vec2 screen) {
    if (!Takes(InputEvent::Type::Down, screen)) return;
    pending_.push_back({Event::Kind::Press, screen});
    Drain();
}

void Input::Move(Vec2 screen) {
    if (!Takes(InputEvent::Type::Move, screen)) return;
    pending_.push_back({Event::Kind::Move, screen});
    Drain();
}

void Input::Release(Vec2 screen) {
    if (!Takes(InputEvent::Type::Up, screen)) return;
    pending_.push_back({Event::Kind::Release, screen});
    Drain();
}

void Input::PressBack() {
    if (!Takes(InputEvent::Type::Back)) return;
    raw_.back = true;
    if (!captured()) game_.back = true;
}

void Input::FocusChanged(bool hasFocus) {
    if (Takes(hasFocus ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost)) world_.SendApplicationFocus(hasFocus);
}

void Input::Capture(const void* owner) {
    if (std::find(captures_.begin(), captures_.end(), owner) != captures_.end()) return;
    captures_.push_back(owner);
    game_.down = game_.back = false;
    // The touch ends here without its up flag, which Step raises later. The finger's real lift
    // then finds game_.held false and gives game code no second release.
    if (game_.held) {
        game_.held = false;
        cancelPending_ = true;
    }
}

// A touch still down when the last capture goes stays unseen by game code, as only a press sets
// game_.held.
void Input::ReleaseCapture(const void* owner) { std::erase(captures_, owner); }

void Input::Drain() {
    while (!pending_.empty()) {
        const Event& e = pending_.front();
        // Moves behind a waiting press or release wait too, which keeps the order. Down, up and
        // down arriving together take three frames.
        if (e.kind != Event::Kind::Move && changedThisFrame_) return;
        position_ = e.position;
        if (e.kind == Event::Kind::Press && !raw_.held) {
            raw_.down = raw_.held = changedThisFrame_ = true;
            if (!captured()) game_.down = game_.held = true;
        } else if (e.kind == Event::Kind::Release && raw_.held) {
            raw_.up = changedThisFrame_ = true;
            raw_.held = false;
            // Only a touch that game code saw begin ends for it.
            if (game_.held) game_.up = true;
            game_.held = false;
        }
        pending_.pop_front();
    }
}

void Input::Step(FramePhase phase) {
    // A touch cancelled by a capture ends for game code in the frame after the capture began.
    if (phase == FramePhase::Triggers && cancelPending_) {
        game_.up = true;
        cancelPending_ = false;
    }
    if (phase != FramePhase::EndOfFrame) return;
    raw_.down = raw_.up = raw_.back = changedThisFrame_ = false;
    game_.down = game_.up = game_.back = false;
    // Runs after the flags are cleared, so what it applies lasts through the whole next frame.
    Drain();
}

}  // namespace engine
