#pragma once
// The cotton swab of the canker-sore close-up: one dab of gel on each sore.
#include "game/procedure/InstrumentsController.h"

class CankerSore;

class CottonSwab final : public InstrumentsController {
    COMPONENT_TYPE(CottonSwab)
public:
    TargetList<CankerSore> _listCankerSore;

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listCankerSore.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"CankerSore", std::nullopt}; }
    ListedTargets Targets() const override { return {"_listCankerSore", &_listCankerSore}; }
    void HandleCankerSore(CankerSore* cankerSore);
};
