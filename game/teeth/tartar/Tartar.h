/*
 * Declares the scraper's work hooks and the list of teeth that decides when its step is complete.
 * It and HardTooth refer to each other: the tooth keeps a reference to its scraper, and the
 * scraper receives the finished tooth.
 */
#pragma once
// The tartar scraper: while its sensor rests on a tooth with tartar it scrapes every 0.1 s.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class HardTooth;

class Tartar final : public InstrumentsController {
    COMPONENT_TYPE(Tartar)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    // IsComplete asks this list alone, so a tooth counts only after HandleHardTooth has passed it
    // to Treat.
    TargetList<HardTooth> _listHardTooth;

    bool IsComplete() const override { return _listHardTooth.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Tooth", Configs::TOOTH_TYPE::HARD}; }
    ListedTargets Targets() const override { return {"_listHardTooth", &_listHardTooth}; }
    void DisableEffect();
    void HandleHardTooth(HardTooth* tooth);
    void HandleAnim(bool isAction);

protected:
    bool CanWork(engine::GameObject* target) const override;
    void StartWork(engine::GameObject* target) override;
    void StopWork() override;
    void WorkTick(engine::GameObject* target) override;
};
