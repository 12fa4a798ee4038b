#pragma once
// The sprayer machine: dragged to its place in the mouth and let go there, it parks, keeps running
// for the rest of the treatment, and its step ends a second later.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class SprayerMachine final : public InstrumentsController {
    COMPONENT_TYPE(SprayerMachine)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    engine::Ref<engine::GameObject> _sensor;
    engine::Ref<engine::Transform> _target;
    bool _isDone = false;
    bool _isRightPos = false;

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _isDone; }
    WorkedTarget WorksOn() const override { return {"RightMachinePos", std::nullopt}; }
    engine::Vec3 GetTargetPos() override;
    // Carried to its place in the mouth.
    std::optional<HandGesture> Gesture() override;
    void HandleAnim(bool isAction) { PlayWorkingAnim(_anim.get(), isAction); }

private:
    // Let go over its place, it parks there; its step ends a moment after it starts running.
    bool ParkOnDrop() override;
    void RightPos();
    void EndStep();

    engine::Vec3 _rightPos;
};
