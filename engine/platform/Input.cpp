#include "engine/platform/Input.h"

#include "engine/render/OrthoView.h"

namespace engine {

Input& Input::Get() { return World::Current().System<Input>(); }

Vec3 Input::pointerWorldPosition() const { return OrthoView::Current().ScreenToWorld(position_); }

void Input::Press(Vec2 screen) {
    pending_.push_back({Event::Kind::Press, screen});
    Drain();
}

void Input::Move(Vec2 screen) {
    pending_.push_back({Event::Kind::Move, screen});
    Drain();
}

void Input::Release(Vec2 screen) {
    pending_.push_back({Event::Kind::Release, screen});
    Drain();
}

void Input::Drain() {
    while (!pending_.empty()) {
        const Event& e = pending_.front();
        if (e.kind != Event::Kind::Move && changedThisFrame_) return;
        position_ = e.position;
        if (e.kind == Event::Kind::Press && !held_) {
            down_ = held_ = changedThisFrame_ = true;
        } else if (e.kind == Event::Kind::Release && held_) {
            up_ = changedThisFrame_ = true;
            held_ = false;
        }
        pending_.pop_front();
    }
}

void Input::Step(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) return;
    down_ = up_ = back_ = changedThisFrame_ = false;
    Drain();
}

}  // namespace engine
