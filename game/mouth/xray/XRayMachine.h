#pragma once
// The X-ray scanner: dragged until it reaches its spot, it leaves the player's hand, settles beside
// the spot, shakes while it scans and fades away upwards, ending its step by itself.
#include "engine/tween/Sequence.h"
#include "game/teeth/InstrumentsController.h"

class XRayMachine final : public InstrumentsController {
    COMPONENT_TYPE(XRayMachine)
public:
    engine::Ref<engine::GameObject> _mask;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _pointer;
    bool _isDone = false;

    void Update() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _isDone; }
    engine::Vec3 GetTargetPos() override;

private:
    void DoneThisStep();
    void EffectShake();
    void NextStep();

    int _timeEffect = 0;
    // The scanner's own shake and leave, apart from the base's return flight.
    engine::Sequence _sequence;
};
