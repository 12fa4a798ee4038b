#pragma once
// The drill: spins and whines while its sensor rests on a decayed tooth, and drills the decay out
// in ten ticks of 0.05 s.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class DecayTooth;

class Drill final : public InstrumentsController {
    COMPONENT_TYPE(Drill)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    TargetList<DecayTooth> _listDecayTooth;

    void Start() override;
    bool IsComplete() const override { return _listDecayTooth.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Tooth", Configs::TOOTH_TYPE::DECAY}; }
    ListedTargets Targets() const override { return {"_listDecayTooth", &_listDecayTooth}; }
    void HandleAnim(bool isAction) { PlayWorkingAnim(_anim.get(), isAction); }
    void HandleDecayTooth(DecayTooth* tooth);

protected:
    void OnDropped() override { HandleAnim(false); }
    bool CanWork(engine::GameObject* target) const override;
    void StartWork(engine::GameObject* target) override;
    void StopWork() override;
    void WorkTick(engine::GameObject* target) override;
    double WorkSeconds() const override { return 0.05; }
};
