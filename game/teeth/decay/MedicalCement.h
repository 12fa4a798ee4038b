#pragma once
// The cement spatula: one touch on a drilled tooth fills it with yellow composite. It then is empty
// until it dips into the composite pot or goes back to the tray.
#include <vector>

#include "game/procedure/InstrumentsController.h"

class DecayTooth;

class MedicalCement final : public InstrumentsController {
    COMPONENT_TYPE(MedicalCement)
public:
    std::vector<engine::Ref<DecayTooth>> _listDecayTooth;
    engine::Ref<engine::GameObject> _cement;
    bool _isCement = true;

    void Start() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listDecayTooth.empty(); }
    engine::Vec3 GetTargetPos() override;
    // Loaded (the composite shows on the tip) or empty.
    void ChangeState(bool isCement);

protected:
    void OnReturned() override { ChangeState(true); }

private:
    int _totalDecayTooth = 0;
};
