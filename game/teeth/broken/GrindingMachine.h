#pragma once
// The polisher: while its sensor rests on a creamed broken tooth it spins and grinds every 0.2 s;
// at rest its spinning stands still.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "game/teeth/InstrumentsController.h"

class BrokenTooth;

class GrindingMachine final : public InstrumentsController {
    COMPONENT_TYPE(GrindingMachine)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    std::vector<engine::Ref<BrokenTooth>> _listBrokenTooth;

    void Start() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listBrokenTooth.empty(); }
    engine::Vec3 GetTargetPos() override;
    // Spins three times as fast while grinding; frozen otherwise.
    void HandleAnim(bool isAction);
    void HandleBrokenTooth(BrokenTooth* tooth);

protected:
    void OnDropped() override { HandleAnim(false); }

private:
    engine::Routine Grinding();

    int _totalBrokenTooth = 0;
    engine::RoutineHandle _grinding;
    engine::Ref<BrokenTooth> _currentBrokenTooth;
};
