#pragma once
// The water in the patient's mouth: the spray fills it tick by tick, the suction tube drains it
// down to a thin layer. Its body's vertical scale is the level, 0 empty and 1 full.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "game/procedure/InRoom.h"

class Water final : public engine::Component, public InRoom {
    COMPONENT_TYPE(Water)
public:
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::SkeletonAnimation> _anim;

    bool GetFullWater() const { return _isFullWater; }
    bool GetExtractionDone() const { return _isExtractionDone; }
    float Level() const;

    void Awake() override;
    // One fill tick of the spray.
    void SprayWaterInMouth();
    // One drain tick of the suction tube.
    void ExtractionWater();

private:
    void TweenLevel(float level, float seconds);

    bool _isFullWater = false;
    bool _isExtractionDone = false;
};
