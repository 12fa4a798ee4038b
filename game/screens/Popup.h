#pragma once
// The base of the game's popups: one set of show and hide animations, all in real time so a popup
// still moves while the game is paused, and a guard that ignores taps while one of them runs.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Popup : public engine::Component {
    COMPONENT_TYPE(Popup)
public:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _mask;
    engine::Ref<engine::CanvasGroup> _panel;
    float _targetAlpha = 0.7f;
    bool _isAllowClick = true;

    // Hidden look: no backdrop, an invisible shrunk panel, the popup covering its parent.
    void Reset();
    virtual void OnShow();
    virtual void OnFadeIn();
    virtual void OnClickHide();
    void OnHide(std::function<void()> callBack);
    void OnFadeOut(std::function<void()> callBack);

private:
    // Plays the closing tweens (panel to `panelScale`, and the panel's alpha too when `fadePanel`),
    // then deactivates the popup and runs `callBack`.
    void Close(float panelScale, engine::Ease ease, bool fadePanel, std::function<void()> callBack);
};
