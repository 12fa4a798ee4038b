#pragma once
// The pliers: rested on a bad tooth for a moment they rock it and pull it out, holding it in their
// jaws while the trash tray slides in; touching the trash tray drops it there.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class BadTooth;

class Pliers final : public InstrumentsController {
    COMPONENT_TYPE(Pliers)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    engine::Ref<engine::Transform> _holdPoint;
    engine::Ref<engine::Transform> _upperPart;
    engine::Ref<engine::Transform> _img;
    TargetList<BadTooth> _listBadTooth;
    float _timeAnimDone = 1;

    // The tooth held in the jaws, if any.
    engine::Transform* GetCurrentBadTooth() const { return _currentBadTooth.get(); }

    void Start() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listBadTooth.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Tooth", Configs::TOOTH_TYPE::BAD}; }
    ListedTargets Targets() const override { return {"_listBadTooth", &_listBadTooth}; }
    // Holding a pulled tooth: carry it to the trash tray.
    std::optional<HandGesture> Gesture() override;
    // Stops a rocking that has not pulled its tooth yet.
    void DiscardAction();
    void ChangeAnim(Configs::PLIERS_ANIM_STATE state);
    // The animated open pliers (true) or the still picture that holds a tooth (false).
    void HandleAnim(bool isShow);

protected:
    void OnDropped() override { DiscardAction(); }

private:
    engine::Routine CheckEddy(engine::Ref<BadTooth> badTooth);
    void HoldBadTooth(BadTooth* badTooth);
    void DumpTheBadTooth(engine::GameObject* trashTray);

    engine::RoutineHandle _checkEddy;
    engine::Ref<BadTooth> _eddyTooth;
    engine::Ref<engine::Transform> _currentBadTooth;
};
