#pragma once
// A bracket on the tray, one of three shapes. Dropped on a tooth whose outline has its shape it is
// glued there for good, a fresh one of its shape takes its tray place, and wires join it to the
// braced neighbours. It ends its drag itself; the stage ends when every tooth has turned straight.
#include "engine/data/Prefab.h"
#include "game/procedure/InstrumentsController.h"

class Braces final : public InstrumentsController {
    COMPONENT_TYPE(Braces)
public:
    Configs::BRACES_TYPE _bracesType = Configs::BRACES_TYPE::STAR;
    engine::Ref<engine::GameObject> _sensor;
    const engine::Prefab* _lineObj = nullptr;

    Configs::BRACES_TYPE GetTypeBraces() const { return _bracesType; }

    void Start() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    // The stage ends through the patient, never by a release.
    bool IsComplete() const override { return false; }
    WorkedTarget WorksOn() const override { return {"Tooth", std::nullopt}; }
    // The first tooth still asking for this bracket's shape.
    engine::Vec3 GetTargetPos() override;
    // A tray bracket of the shape the first tooth without one asks for, onto that tooth.
    std::optional<HandGesture> Gesture() override;
    // Every tooth that takes a bracket shows the outline of the shape it asks for.
    void OnStepStart() override;

    // The patient's `teeth` that take a bracket.
    static int GetTotalBraces(const engine::Transform* teeth);
    // Every one of them has its bracket and has turned straight.
    static bool CheckBraceTooth(const engine::Transform* teeth);

private:
    // A fresh bracket of `type` at `pos` on the tray of the stage now on it, in this bracket's room.
    void SpawnBraces(engine::Vec3 pos, Configs::BRACES_TYPE type);
    // Glued a moment ago: when every tooth has turned straight, the step ends.
    void CheckDoneBrace();

    engine::Vec3 _position;
};
