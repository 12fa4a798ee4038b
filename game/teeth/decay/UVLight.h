#pragma once
// The curing light: glows while held, and hardens the filling of a filled tooth in ten ticks of
// 0.1 s, after which the tooth looks healthy.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class DecayTooth;

class UVLight final : public InstrumentsController {
    COMPONENT_TYPE(UVLight)
public:
    TargetList<DecayTooth> _listDecayTooth;
    engine::Ref<engine::SkeletonAnimation> _anim;

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listDecayTooth.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Tooth", Configs::TOOTH_TYPE::DECAY}; }
    ListedTargets Targets() const override { return {"_listDecayTooth", &_listDecayTooth}; }
    void HandleAnim(bool isAction) { PlayWorkingAnim(_anim.get(), isAction); }
    void HandleDecayTooth(DecayTooth* tooth);

protected:
    void OnPicked() override { HandleAnim(true); }
    void OnDropped() override { HandleAnim(false); }
    bool CanWork(engine::GameObject* target) const override;
    void StartWork(engine::GameObject* target) override;
    void StopWork() override;
    void WorkTick(engine::GameObject* target) override;
};
