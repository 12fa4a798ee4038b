#pragma once
// A piece of debris in the mouth that the tweezers pick up and drop into the trash tray.
#include "engine/core/Component.h"
#include "game/procedure/InRoom.h"

class Tweezers;

class Trash final : public engine::Component, public InRoom {
    COMPONENT_TYPE(Trash)
public:
    float _angleOnTweezers = 0;

    float GetAngle() const { return _angleOnTweezers; }
    void SetTweezers(Tweezers* tweezers);
    // Flies into the tray it now belongs to; the tray slides out after it unless the tweezers
    // hold the next piece by then.
    void FlyToTrashTray();

private:
    engine::Ref<Tweezers> _tweezers;
};
