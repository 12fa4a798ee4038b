#pragma once
// The suction tube: touching the water in the mouth drains it tick by tick. Complete once drained.
#include "engine/anim/SkeletonAnimation.h"
#include "game/procedure/InstrumentsController.h"

class Water;

class WaterExtraction final : public InstrumentsController {
    COMPONENT_TYPE(WaterExtraction)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;
    engine::Ref<Water> _waterMouth;

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override;
    WorkedTarget WorksOn() const override { return {"Water", std::nullopt}; }
    engine::Vec3 GetTargetPos() override;
    void HandleAnim(bool isAction) { PlayWorkingAnim(_anim.get(), isAction); }
    void DiscardExtraction();

protected:
    void OnPicked() override { HandleAnim(true); }
    void OnDropped() override;

private:
    void ExtractionWater();
    engine::Routine Extraction();

    engine::RoutineHandle _extractionWater;
};
