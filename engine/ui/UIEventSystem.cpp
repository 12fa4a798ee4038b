/*
 * Turns the pointer state into handler calls once per frame, in the Triggers phase. A press fixes
 * two targets, one for clicking and one for dragging, and later moves and the release go to those,
 * not to whatever lies under the pointer by then. Crossing the drag threshold ends the press, so
 * one gesture yields a click or a drag, not both.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

UIEventSystem::UIEventSystem(World& world) : input_(world.System<Input>()), canvases_(world.System<CanvasSystem>()) {}

UIEventSystem& UIEventSystem::Get() { return World::Current().System<UIEventSystem>(); }

PointerHandler* UIEventSystem::AsHandler(const Ref<Component>& c) {
    Component* comp = c.get();
    // Stored targets are resolved again before each call, since an earlier callback may have
    // disabled them.
    return comp && comp->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(comp) : nullptr;
}

// Finds the nearest active handler on the graphic or its ancestors. For drags, those not wanting
// one are passed over, so a button in a scroll view takes the press and the scroll view the drag.
Component* UIEventSystem::HandlerAbove(Graphic* graphic, bool forDrag) const {
    if (!graphic) return nullptr;
    for (Transform* t = &graphic->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* handler = dynamic_cast<PointerHandler*>(c.get());
            if (handler && c->isActiveAndEnabled() && (!forDrag || handler->WantsDrag())) return c.get();
        }
        // Tested after the components, so a handler on the canvas object itself still counts.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void UIEventSystem::Step(FramePhase phase) {
    if (phase != FramePhase::Triggers) return;
    Vec2 p = input_.pointerPosition();
    Graphic* hit = canvases_.Raycast(p);
    over_ = hit;

    // The raw pointer: a modal that captures the input from the game is itself UI on top.
    const Input::Buttons& pointer = input_.raw();
    if (pointer.down) {
        pressOnUI_ = hit != nullptr;
        dragging_ = false;
        pressPosition_ = lastPosition_ = p;
        press_ = HandlerAbove(hit, false);
        drag_ = HandlerAbove(hit, true);
        if (PointerHandler* h = AsHandler(press_)) h->OnPointerDown({p, p, {}});
    }
    if (pointer.held && !(p == lastPosition_)) {
        PointerEvent e{p, pressPosition_, p - lastPosition_};
        // Distance is measured from the press: moves of 6 and then 5 pixels in one direction pass
        // a threshold of 10, though the event's delta is only 5.
        if (!dragging_ && AsHandler(drag_) && (p - pressPosition_).Length() >= dragThreshold_) {
            dragging_ = true;
            // A drag takes the press over: the button under it lets go and will not click.
            if (PointerHandler* h = AsHandler(press_)) h->OnPointerUp(e);
            press_.reset();
            if (PointerHandler* h = AsHandler(drag_)) h->OnBeginDrag(e);
        }
        if (dragging_)
            if (PointerHandler* h = AsHandler(drag_)) h->OnDrag(e);
        lastPosition_ = p;
    }
    // Computed before the release clears pressOnUI_, so the release frame still belongs to the UI.
    overUI_ = hit != nullptr || pressOnUI_;
    if (pointer.up) {
        PointerEvent e{p, pressPosition_, p - lastPosition_};
        if (PointerHandler* h = AsHandler(press_)) {
            h->OnPointerUp(e);
            // The release must land on the same handler, so a popup that opened meanwhile blocks it.
            if (HandlerAbove(over_.get(), false) == press_.get())
                if (PointerHandler* still = AsHandler(press_)) still->OnPointerClick(e);
        }
        if (dragging_)
            if (PointerHandler* h = AsHandler(drag_)) h->OnEndDrag(e);
        press_.reset();
        drag_.reset();
        dragging_ = pressOnUI_ = false;
    }
}

}  // namespace engine
