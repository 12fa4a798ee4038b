#pragma once
// The injection needle: a full syringe gives ten doses, one every 0.1 s while it touches a point,
// and refills as soon as it leaves. Its last point opens the surgery's cut.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class NeedlePoint;
class ToothSurgery;

class Needle final : public InstrumentsController {
    COMPONENT_TYPE(Needle)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    TargetList<NeedlePoint> _listNeedlePoint;
    engine::Ref<ToothSurgery> _toothSurgery;

    void Awake() override;
    void Update() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listNeedlePoint.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"NeedlePoint", std::nullopt}; }
    ListedTargets Targets() const override { return {"_listNeedlePoint", &_listNeedlePoint}; }
    // The injection points show their effect.
    void OnStepStart() override;
    // Refills the syringe.
    void CheckGetMedical();
    void HandleNeedlePoint(NeedlePoint* point);
    void HandleToothSurgery();

    int percent() const { return _percent; }

protected:
    void OnReturned() override { CheckGetMedical(); }
    bool CanWork(engine::GameObject* target) const override;
    void StartWork(engine::GameObject* target) override;
    void StopWork() override;
    void WorkTick(engine::GameObject* target) override;

private:
    // The injection point `obj` is, if it is one.
    NeedlePoint* PointOf(engine::GameObject* obj) const;
    void ChangeAnim(Configs::NEEDLE_ANIM_STATE state);
    void SetAnimSpeed(float timeScale);

    int _percent = 100;
    bool _isInjecting = false;
};
