/*
 * Turns pointer events into a pressed state, a visual answer and a click. An accepted press sets
 * pressed_ and starts the shrink, the release undoes both, and the click checks the lock again by
 * itself, so a button locked while held does not run its calls. The tint follows no event:
 * LateUpdate works it out from the current state whenever it runs, while the scale is moved by the
 * one tween kept in pressTween_.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

DEFINE_COMPONENT(Button) {
    t.Field("interactable", &Button::interactable_);
    t.Field("transition", &Button::transition_);
    t.Field("targetGraphic", &Button::targetGraphic_);
    t.Field("normalColor", &Button::normalColor_);
    t.Field("pressedColor", &Button::pressedColor_);
    t.Field("disabledColor", &Button::disabledColor_);
    t.Field("pressedScale", &Button::pressedScale_);
    t.Field("onClick", &Button::onClick_);
}

namespace {
constexpr float kPressSeconds = 0.08f;
constexpr float kReleaseSeconds = 0.15f;
}  // namespace

bool Button::IsInteractable() const {
    if (!interactable_) return false;
    // Starts at the button's own object, so a group on it counts too. The flag is tested before
    // ignoreParentGroups: a group that ignores its parents can still lock the button, but groups
    // above it no longer can.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable()) return false;
        if (group->ignoreParentGroups()) break;
    }
    return true;
}

Graphic* Button::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    return GetComponent<Graphic>();
}

void Button::SetColors(Color normal, Color pressed, Color disabled) {
    normalColor_ = normal;
    pressedColor_ = pressed;
    disabledColor_ = disabled;
}

void Button::Click() {
    // Copies: a call may close the popup that holds this button or change its listeners.
    auto calls = onClick_;
    auto listeners = listeners_;
    for (const ButtonCall& call : calls) call.Invoke();
    for (const auto& listener : listeners) listener();
}

void Button::Punch(bool down) {
    if (transition_ != ButtonTransition::Scale) return;
    Transform& t = transform();
    // Ends the running tween first, so two never write the same scale factor. The new one starts
    // from the current value: a release at 0.95 grows back from 0.95.
    pressTween_.Kill();
    // Its own tween target, so code that kills the tweens of the transform (a pulse) leaves it be.
    pressTween_ = gameObject().world().System<TweenManager>().To<float>(
        this, [&t] { return t.scaleFactor(); }, [&t](float f) { t.SetScaleFactor(f); }, down ? pressedScale_ : 1,
        down ? kPressSeconds : kReleaseSeconds);
    // OutBack runs a little past its end value, so a released button swells slightly over 1 before
    // it settles.
    pressTween_.SetEase(down ? Ease::OutQuad : Ease::OutBack);
    // Real time, so a button on a paused game's popup still answers.
    pressTween_.SetUpdate(true);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) {
        gameObject().world().System<UIEventSystem>().AnswerRefusal();
        auto listeners = refusalListeners_;  // a listener may change them
        for (const auto& listener : listeners) listener();
        return;
    }
    pressed_ = true;
    Punch(true);
    gameObject().world().System<UIEventSystem>().AnswerPress();
}

void Button::OnPointerUp(const PointerEvent&) {
    // A refused press leaves pressed_ false and OnDisable clears it, so the release that follows
    // either starts no tween.
    if (!pressed_) return;
    pressed_ = false;
    Punch(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Click();
}

void Button::LateUpdate() {
    if (transition_ != ButtonTransition::ColorTint) return;
    if (Graphic* g = targetGraphic())
        g->SetTint(!IsInteractable() ? disabledColor_ : pressed_ ? pressedColor_ : normalColor_);
}

void Button::OnDisable() {
    pressed_ = false;
    // Killed before the reset, or the tween could write a pressed scale over the 1 set below.
    pressTween_.Kill();
    if (transition_ == ButtonTransition::Scale) transform().SetScaleFactor(1);
    if (transition_ == ButtonTransition::ColorTint)
        if (Graphic* g = targetGraphic()) g->SetTint(normalColor_);
}

}  // namespace engine
