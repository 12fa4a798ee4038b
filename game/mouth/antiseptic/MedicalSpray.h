#pragma once
// The antiseptic spray: held over the cut it fades the cut away, 0.1 every 0.2 s, and once the cut
// has healed the surgery close-up closes.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class MedicalSpray final : public InstrumentsController {
    COMPONENT_TYPE(MedicalSpray)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    // The mist at the nozzle, shown while spraying.
    engine::Ref<engine::GameObject> _mist;

    bool IsComplete() const override { return _isDone; }
    WorkedTarget WorksOn() const override { return {"Incision", std::nullopt}; }
    // The cut to heal lies under the pus the pads soaked up.
    std::optional<HandGesture> Gesture() override;
    void HandleAnim(bool isAction);
    void DisableEffect();

protected:
    bool CanWork(engine::GameObject* target) const override;
    void StartWork(engine::GameObject* target) override;
    void StopWork() override;
    void WorkTick(engine::GameObject* target) override;
    double WorkSeconds() const override { return 0.2; }

private:
    // The cut's look, when `obj` is the cut.
    engine::SpriteRenderer* CutOf(engine::GameObject* obj) const;
    void OffToothSurgery();

    bool _isDone = false;
};
