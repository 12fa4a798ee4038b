#pragma once
// The scalpel of the gum surgery: once the injections are done it cuts the swelling in two strokes
// down across the cut's two marks.
#include <vector>

#include "game/procedure/InstrumentsController.h"

class ToothSurgery;

class Knife final : public InstrumentsController {
    COMPONENT_TYPE(Knife)
public:
    engine::Ref<ToothSurgery> _toothSurgery;
    bool _isDone = false;
    engine::Ref<engine::Transform> _target;
    // The two marks of the cut, by their objects' names: each stroke runs from the start to the end.
    static constexpr const char* kStartMark = "IncisionSensor0";
    static constexpr const char* kEndMark = "IncisionSensor1";

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _isDone; }
    WorkedTarget WorksOn() const override { return {"IncisionSensor", std::nullopt}; }
    engine::Vec3 GetTargetPos() override;
    // Strokes down across the cut.
    std::optional<HandGesture> Gesture() override;
    // Tracks the second stroke: the start mark passed again, then the end mark.
    void ListSensorHandle(engine::GameObject* sensor);

private:
    void Stroke(engine::GameObject* sensor, void (ToothSurgery::*step)());

    std::vector<engine::Ref<engine::GameObject>> _listSensor;
};
