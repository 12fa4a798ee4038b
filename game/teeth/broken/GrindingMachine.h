#pragma once
// The polisher: while its sensor rests on a creamed broken tooth it spins and grinds every 0.2 s;
// at rest its spinning stands still.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class BrokenTooth;

class GrindingMachine final : public InstrumentsController {
    COMPONENT_TYPE(GrindingMachine)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    TargetList<BrokenTooth> _listBrokenTooth;

    void Start() override;
    bool IsComplete() const override { return _listBrokenTooth.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Tooth", Configs::TOOTH_TYPE::BROKEN}; }
    ListedTargets Targets() const override { return {"_listBrokenTooth", &_listBrokenTooth}; }
    // Spins three times as fast while grinding; frozen otherwise.
    void HandleAnim(bool isAction);
    void HandleBrokenTooth(BrokenTooth* tooth);

protected:
    void OnDropped() override { HandleAnim(false); }
    bool CanWork(engine::GameObject* target) const override;
    void StartWork(engine::GameObject* target) override;
    void StopWork() override;
    void WorkTick(engine::GameObject* target) override;
    double WorkSeconds() const override { return 0.2; }
};
