#pragma once
// Routes the pointer to the UI before the frame's Update: a press goes to the topmost graphic
// that takes it (later siblings and canvases of higher order are on top), a release over the same
// handler clicks it, a move past the drag threshold hands the press to a drag handler (a scroll
// view) instead. Game code asks IsPointerOverUI() so the world ignores a press the UI took:
//
//     if (Input::Get().pointerDown() && !UIEventSystem::Get().IsPointerOverUI()) PickInstrument();
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class CanvasSystem;
class Component;
class Graphic;
class Input;
class PointerHandler;

class UIEventSystem final : public WorldSystem {
public:
    explicit UIEventSystem(World& world);
    // The current world's.
    static UIEventSystem& Get();
    void Step(FramePhase phase) override;

    // This frame: the pointer is over a graphic that takes it, or a press that began on the UI is
    // held or ended this frame.
    bool IsPointerOverUI() const { return overUI_; }

    // Screen pixels the pointer must travel from the press before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // What every button does the moment it is pressed, besides its own scale (the game plays its
    // click here), so a child hears each press at once.
    void SetPressAnswer(std::function<void()> answer) { pressAnswer_ = std::move(answer); }
    void AnswerPress() const {
        if (pressAnswer_) pressAnswer_();
    }
    // What a button that does not take presses now answers instead (the game's refusing sound), so
    // a child can tell a refused tap from a dead one.
    void SetRefusalAnswer(std::function<void()> answer) { refusalAnswer_ = std::move(answer); }
    void AnswerRefusal() const {
        if (refusalAnswer_) refusalAnswer_();
    }

private:
    Component* HandlerAbove(Graphic* graphic, bool forDrag) const;
    static PointerHandler* AsHandler(const Ref<Component>& c);

    Input& input_;
    CanvasSystem& canvases_;
    float dragThreshold_ = 10;
    std::function<void()> pressAnswer_;
    std::function<void()> refusalAnswer_;
    Ref<Graphic> over_;
    Ref<Component> press_;
    Ref<Component> drag_;
    bool pressOnUI_ = false;
    bool dragging_ = false;
    bool overUI_ = false;
    Vec2 pressPosition_, lastPosition_;
};

}  // namespace engine
