#pragma once
// The cement spatula: one touch on a drilled tooth fills it with yellow composite. It then is empty
// until it dips into the composite pot or goes back to the tray.
#include "game/procedure/InstrumentsController.h"

class DecayTooth;

class MedicalCement final : public InstrumentsController {
    COMPONENT_TYPE(MedicalCement)
public:
    TargetList<DecayTooth> _listDecayTooth;
    engine::Ref<engine::GameObject> _cement;
    bool _isCement = true;

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listDecayTooth.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Tooth", Configs::TOOTH_TYPE::DECAY}; }
    ListedTargets Targets() const override { return {"_listDecayTooth", &_listDecayTooth}; }
    // Loaded (the composite shows on the tip) or empty.
    void ChangeState(bool isCement);

protected:
    void OnReturned() override { ChangeState(true); }
};
