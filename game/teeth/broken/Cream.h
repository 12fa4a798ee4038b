#pragma once
// The repair cream: one touch on a broken tooth dabs a cream blob on its chipped edge.
#include "game/procedure/InstrumentsController.h"

class BrokenTooth;

class Cream final : public InstrumentsController {
    COMPONENT_TYPE(Cream)
public:
    TargetList<BrokenTooth> _listBrokenTooth;

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listBrokenTooth.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Tooth", Configs::TOOTH_TYPE::BROKEN}; }
    ListedTargets Targets() const override { return {"_listBrokenTooth", &_listBrokenTooth}; }

private:
    engine::Ref<BrokenTooth> _currentBrokenTooth;
};
