#pragma once
// The repair cream: one touch on a broken tooth dabs a cream blob on its chipped edge.
#include <vector>

#include "game/procedure/InstrumentsController.h"

class BrokenTooth;

class Cream final : public InstrumentsController {
    COMPONENT_TYPE(Cream)
public:
    std::vector<engine::Ref<BrokenTooth>> _listBrokenTooth;

    void Start() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listBrokenTooth.empty(); }
    engine::Vec3 GetTargetPos() override;

private:
    int _totalBrokenTooth = 0;
    engine::Ref<BrokenTooth> _currentBrokenTooth;
};
