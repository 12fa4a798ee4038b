#include "game/teeth/tartar/HardTooth.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/procedure/TreatmentRoom.h"
#include "game/teeth/tartar/Tartar.h"

DEFINE_COMPONENT(HardTooth) {
    t.Inherit<ToothController>();
    t.Field("_hard", &HardTooth::_hard);
}

std::string HardTooth::ContentFault() const {
    if (!_hard) return "no _hard, the layer the scraper thins away";
    return KindFault(Configs::TOOTH_TYPE::HARD);
}

void HardTooth::GetFixTooth() {
    // A scraper still ticking after it slid onto a clean tooth leaves it be: a tooth is cleaned once.
    if (_isDone) return;
    if (ThinOverlay(_hard.get())) DoneClean();
}

void HardTooth::DoneClean() {
    _isDone = true;
    if (Tartar* scraper = _tartar.get()) {
        scraper->DisableEffect();
        scraper->HandleHardTooth(this);
    }
    DiscardLight();
    Room().ShowDoneStepEffect(transform().position(), 1);
}
