#pragma once
// A press-and-release target: it clicks when the pointer is released over it after pressing it
// (not after a drag, not when released elsewhere). A click runs the content's onClick calls in
// order, then the listeners code added. While pressed it tints its graphic or shrinks (through the
// transform's scale factor, so a pulse or tween of its scale runs on under the shrink and shows
// alone again after the release), and every press gets the UI event system's press answer (the
// game's click). A press while it is not interactable gets the refusal answer instead and runs the
// refusal listeners.
//
//     button->AddListener([this] { OpenShop(); });
//
// JSON: {"type":"Button","transition":"Scale","pressedScale":0.9,
//        "onClick":[{"target":"homeController","method":"OnClickPlay"},{"target":"sound","method":"Play","argument":2}]}
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/EnumNames.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ButtonCall.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

enum class ButtonTransition { None, ColorTint, Scale };

class Button final : public Component, public PointerHandler {
    COMPONENT_TYPE(Button)
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    ButtonTransition transition() const { return transition_; }
    void SetTransition(ButtonTransition t) { transition_ = t; }
    // The graphic a colour tint applies to: the one set, else the first on the button's object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    Color normalColor() const { return normalColor_; }
    Color pressedColor() const { return pressedColor_; }
    Color disabledColor() const { return disabledColor_; }
    void SetColors(Color normal, Color pressed, Color disabled);
    float pressedScale() const { return pressedScale_; }
    void SetPressedScale(float scale) { pressedScale_ = scale; }

    const std::vector<ButtonCall>& onClick() const { return onClick_; }
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs when a press is refused because the button is not interactable.
    void AddRefusalListener(std::function<void()> listener) { refusalListeners_.push_back(std::move(listener)); }
    // What a click does: the onClick calls, then the listeners (a bot or a test may call it).
    void Click();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    void Punch(bool down);

    bool interactable_ = true;
    ButtonTransition transition_ = ButtonTransition::ColorTint;
    Ref<Graphic> targetGraphic_;
    Color normalColor_{1, 1, 1, 1};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale_ = 0.92f;
    std::vector<ButtonCall> onClick_;
    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void()>> refusalListeners_;
    bool pressed_ = false;
    Tween pressTween_;
};

}  // namespace engine

ENUM_NAMES(engine::ButtonTransition, "None", "ColorTint", "Scale");
