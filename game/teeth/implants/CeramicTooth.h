#pragma once
// An implant tooth on the tray. Dropped on the socket with its own index it is seated among the
// teeth for good; it ends its drag itself, and the patient ends the step once every socket is filled.
#include "game/procedure/InstrumentsController.h"

class CeramicTooth final : public InstrumentsController {
    COMPONENT_TYPE(CeramicTooth)
public:
    int _toothIndex = 0;
    int _realOrderTooth = 0;
    engine::Ref<engine::GameObject> _sensor;
    bool _isDone = false;

    int GetIndex() const { return _toothIndex; }

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    // The step ends through the patient, never by a release.
    bool IsComplete() const override { return false; }
    // Its own socket, while it is open.
    engine::Vec3 GetTargetPos() override;
    // The last implant still on the tray, to its own socket.
    std::optional<HandGesture> Gesture() override;
    // The sockets show.
    void OnStepStart() override;
};
