#pragma once
// A place on the gum that takes ten doses from the needle; its marker pulses until it is done.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "game/procedure/InRoom.h"

class Needle;

class NeedlePoint final : public engine::Component, public InRoom {
    COMPONENT_TYPE(NeedlePoint)
public:
    engine::Ref<engine::Transform> _needleImg;
    bool _isSurgery = false;
    engine::Ref<Needle> _needle;
    // Medicine still to receive.
    int _percent = 100;
    // What one injection tick moves from the needle into the point.
    static constexpr int kDose = 10;

    bool GetNeedlePointDone() const { return _isDone; }

    void Awake() override;
    void ShowEffect(bool isShow);
    // One dose.
    void GetMedical();
    void DoneNeedle();

private:
    void Pulse();

    engine::Vec3 _defaultScale{1, 1, 1};
    bool _isDone = false;
    engine::Sequence _sequence;
};
