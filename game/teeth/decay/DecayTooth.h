#pragma once
// A decayed tooth: drilled out, filled with yellow composite, then cured by the light, after which
// it looks healthy. Its state carries the order of the three instruments.
#include <vector>

#include "game/procedure/ToothController.h"

class Drill;
class UVLight;

class DecayTooth final : public ToothController {
    COMPONENT_TYPE(DecayTooth)
public:
    std::string ContentFault() const override;
    // One look per state, indexed by DECAY_TOOTH_STATE: the filling, the hole, the decay.
    std::vector<engine::Ref<engine::GameObject>> _listLayer;
    bool _isDone = false;
    engine::Ref<UVLight> _uvLight;
    int _percentDecay = 100;
    int _percentFix = 100;

    Configs::DECAY_TOOTH_STATE DecayToothState() const { return _state; }

    void Start() override;
    void ChangeLayer();
    // One drill tick: 10 of the decay's 100 gone.
    void DrillTooth(Drill* drill);
    void GetCement();
    // One curing tick: 10 of the filling's 100 hardened.
    void FixTooth();
    void DoneFix();

private:
    void DoneDrill();

    Configs::DECAY_TOOTH_STATE _state = Configs::DECAY_TOOTH_STATE::DECAY;
};
