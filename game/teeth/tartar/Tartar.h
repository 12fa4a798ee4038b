#pragma once
// The tartar scraper: while its sensor rests on a tooth with tartar it scrapes every 0.1 s.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class HardTooth;

class Tartar final : public InstrumentsController {
    COMPONENT_TYPE(Tartar)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    std::vector<engine::Ref<HardTooth>> _listHardTooth;

    void Start() override;
    bool IsComplete() const override { return _listHardTooth.empty(); }
    engine::Vec3 GetTargetPos() override;
    void DisableEffect();
    void HandleHardTooth(HardTooth* tooth);
    void HandleAnim(bool isAction);

protected:
    bool CanWork(engine::GameObject* target) const override;
    void StartWork(engine::GameObject* target) override;
    void StopWork() override;
    void WorkTick(engine::GameObject* target) override;

private:
    int _totalHardTooth = 0;
};
