#pragma once
// What a UI component implements to hear the pointer (a button, a scroll view, a game's own
// widget). The UI event system sends each event to the first handler found from the graphic under
// the pointer up through its parents; drags go to the first handler up the chain that wants them.
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       // screen pixels, origin bottom-left, y up
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // since the last event of this press
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // The press ended (released anywhere, or taken over by a drag).
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the handler that took the press, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
