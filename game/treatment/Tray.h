#pragma once
// The instrument tray: slides up with a stage's instruments and down again, clearing them.
#include <algorithm>
#include <functional>

#include "engine/core/Component.h"

class Tray final : public engine::Component {
    COMPONENT_TYPE(Tray)
public:
    float _heightSize = 5;

    // The tray is laid out across a 9:16 view: a taller screen's narrower view shrinks it by the
    // aspect factor so that no instrument is cut off; a wider screen keeps it as it is.
    static float FitScale(float aspectFactor) { return std::min(1.0f, aspectFactor); }

    bool isShowing() const { return _isShowing; }
    // Local Y of the hidden and of the shown tray.
    float HidePos() const { return -0.93f - _heightSize; }
    float ShowPos() const { return 2.5f - _heightSize; }
    void Start() override;
    void Show(bool isShow, std::function<void()> callback);
    void ResetObj();

private:
    void SlideOut(std::function<void()> callback);

    float _hidePos = 0;
    float _showPos = 0;
    bool _isShowing = false;
};
