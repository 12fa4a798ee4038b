#pragma once
// A dirty tooth: each brush tick thins its dirt film; clean when the film is gone.
#include "game/procedure/ToothController.h"

class ToothBrush;

class DirtyTooth final : public ToothController {
    COMPONENT_TYPE(DirtyTooth)
public:
    std::string ContentFault() const override;
    engine::Ref<engine::SpriteRenderer> _dirty;
    bool _isDone = false;
    engine::Ref<ToothBrush> _toothBrush;

    void GetBrushTooth();

private:
    void DoneWash();
};
