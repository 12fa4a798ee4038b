#pragma once
// The cotton swab of the canker-sore close-up: one dab of gel on each sore. The close-up closes
// once the last sore has faded.
#include <vector>

#include "game/teeth/InstrumentsController.h"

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
    // Counts a sore that has faded; true once all have.
    bool IsOffAllCankerSore();

private:
    int _totalCankerSore = 0;
    int _numberCankerSoreOff = 0;
};
