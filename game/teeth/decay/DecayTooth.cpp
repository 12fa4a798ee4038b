/*
 * Moves a tooth through DECAY, DRILLED and YELLOW to healthy. The drill and the light count down a
 * percentage tick by tick, the cement acts at once, and ChangeLayer shows the look that matches
 * _state.
 */
#include "game/teeth/decay/DecayTooth.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/procedure/TreatmentRoom.h"
#include "game/teeth/decay/Drill.h"
#include "game/teeth/decay/UVLight.h"

using STATE = Configs::DECAY_TOOTH_STATE;

DEFINE_COMPONENT(DecayTooth) {
    t.Inherit<ToothController>();
    t.Field("_listLayer", &DecayTooth::_listLayer);
}

std::string DecayTooth::ContentFault() const {
    return KindFault(Configs::TOOTH_TYPE::DECAY);
}

// The scene shows the decay look from the start.
void DecayTooth::Start() { _state = STATE::DECAY; }

// Only the look whose index equals the state stays active, so _state must be set before this is
// called.
void DecayTooth::ChangeLayer() {
    for (size_t i = 0; i < _listLayer.size(); ++i)
        if (engine::GameObject* look = _listLayer[i].get()) look->SetActive(static_cast<int>(i) == static_cast<int>(_state));
}

void DecayTooth::DrillTooth(Drill* drill) {
    _percentDecay -= 10;
    // Ten ticks take 100 down to 0. The state test keeps a further tick from finishing the tooth
    // twice.
    if (_percentDecay > 0 || _state != STATE::DECAY) return;
    DoneDrill();
    drill->HandleDecayTooth(this);
}

void DecayTooth::DoneDrill() {
    DiscardLight();
    _state = STATE::DRILLED;
    ChangeLayer();
    Room().ShowDoneStepEffect(transform().position(), 1);
}

void DecayTooth::GetCement() {
    DiscardLight();
    _state = STATE::YELLOW;
    Room().ShowDoneStepEffect(transform().position(), 1);
    ChangeLayer();
}

void DecayTooth::FixTooth() {
    _percentFix -= 10;
    if (_percentFix <= 0 && !_isDone) DoneFix();
}

void DecayTooth::DoneFix() {
    _isDone = true;
    for (auto& look : _listLayer)
        if (look) look->SetActive(false);
    // The light has to have registered itself in _uvLight, or the cured tooth is not ticked off
    // its list.
    if (UVLight* light = _uvLight.get()) light->HandleDecayTooth(this);
    DiscardLight();
    Room().ShowDoneStepEffect(transform().position(), 1);
}
