#include "game/teeth/brushing/DirtyTooth.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/procedure/TreatmentRoom.h"
#include "game/teeth/brushing/ToothBrush.h"

DEFINE_COMPONENT(DirtyTooth) {
    t.Inherit<ToothController>();
    t.Field("_dirty", &DirtyTooth::_dirty);
}

std::string DirtyTooth::ContentFault() const {
    if (!_dirty) return "no _dirty, the layer the brush thins away";
    return KindFault(Configs::TOOTH_TYPE::DIRTY);
}

void DirtyTooth::GetBrushTooth() {
    // A brush still ticking after it slid onto a clean tooth leaves it be: a tooth is cleaned once.
    if (_isDone) return;
    if (ThinOverlay(_dirty.get())) DoneWash();
}

void DirtyTooth::DoneWash() {
    _isDone = true;
    if (ToothBrush* brush = _toothBrush.get()) {
        brush->DisableEffect();
        brush->HandleDirtyTooth(this);
    }
    DiscardLight();
    Room().ShowDoneStepEffect(transform().position(), 2);
}
