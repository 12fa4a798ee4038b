#pragma once
// The cotton swab of the canker-sore close-up: one dab of gel on each sore.
#include <vector>

#include "game/procedure/InstrumentsController.h"

class CankerSore;

class CottonSwab final : public InstrumentsController {
    COMPONENT_TYPE(CottonSwab)
public:
    std::vector<engine::Ref<CankerSore>> _listCankerSore;

    void Awake() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listCankerSore.empty(); }
    engine::Vec3 GetTargetPos() override;
    void HandleCankerSore(CankerSore* cankerSore);

private:
    int _totalCankerSore = 0;
};
