#pragma once
// The bin that slides in at the left edge when something is to be thrown away, destroying what it
// holds when it slides out again.
#include "engine/core/Component.h"

class TrashTray final : public engine::Component {
    COMPONENT_TYPE(TrashTray)
public:
    void Start() override;
    void Show(bool isShow);
    void ResetObj() { Show(false); }

private:
    float _hidePos = 0;
    float _showPos = 0;
    float _screenSizeUnit = 0;
    bool _isShowing = false;
};
