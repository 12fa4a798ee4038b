#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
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
    if (down && !scaleTween_.IsActive()) restScale_ = t.localScale();
    scaleTween_.Kill();
    TweenManager& tweens = gameObject().world().System<TweenManager>();
    scaleTween_ = down ? DOScale(tweens, t, restScale_ * pressedScale_, kPressSeconds).SetEase(Ease::OutQuad)
                       : DOScale(tweens, t, restScale_, kReleaseSeconds).SetEase(Ease::OutBack);
    // Real time, so a button on a paused game's popup still answers.
    scaleTween_.SetUpdate(true);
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
    if (scaleTween_.IsActive()) {
        scaleTween_.Kill();
        transform().SetLocalScale(restScale_);
    }
    if (transition_ == ButtonTransition::ColorTint)
        if (Graphic* g = targetGraphic()) g->SetTint(normalColor_);
}

}  // namespace engine
