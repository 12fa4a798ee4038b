#pragma once
// The water spray: its jet hurts the germs it touches and, over the mouth, fills it with water.
// Complete once every germ of its list has died.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class Bacteria;
class Water;

class WaterSpray final : public InstrumentsController {
    COMPONENT_TYPE(WaterSpray)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    engine::Ref<engine::GameObject> _water;
    TargetList<Bacteria> _listBacteria;
    engine::Ref<Water> _waterMouth;

    void Awake() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listBacteria.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Bacteria", std::nullopt}; }
    ListedTargets Targets() const override { return {"_listBacteria", &_listBacteria}; }
    // The germs wake: they show and start patrolling.
    void OnStepStart() override;
    void HandleAnim(bool isAction);
    void DiscardTakeWater();
    void HandleBacteria(Bacteria* bacteria);

protected:
    void OnPicked() override { HandleAnim(true); }
    void OnDropped() override;

private:
    void TakeWaterInMouth();
    engine::Routine TakeWater();

    engine::RoutineHandle _takeWater;
};
