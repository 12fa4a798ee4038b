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
    WorkedTarget WorksOn() const override { return {"ToothHolePoint", std::nullopt}; }
    // Its own socket, while it is open.
    engine::Vec3 GetTargetPos() override;
    // The last implant still on the tray, to its own socket.
    std::optional<HandGesture> Gesture() override;
    // The sockets show.
    void OnStepStart() override;

    // Where the socket with `index` is among the patient's sockets `holes`; (1, 1, 1) once it is filled.
    static engine::Vec3 GetToothHolePos(const engine::Transform* holes, int index);
    // The implants seated among the patient's `teeth`.
    static int SeatedImplants(const engine::Transform* teeth);
    // Every socket the patient had: those still open and those an implant fills.
    static int TotalToothHoles(const engine::Transform* holes, const engine::Transform* teeth);

private:
    // A socket is filled: the bar moves on by its share, and the step ends a second after the last.
    void CheckCeramicTooth();
    engine::Routine EndStepSoon();
};
