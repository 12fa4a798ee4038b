#pragma once
// The guide hand of the treatment room: a pointing hand that taps where the child should act.
#include "engine/anim/SkeletonAnimation.h"

class TutHand final : public engine::Component {
    COMPONENT_TYPE(TutHand)
public:
    engine::Ref<engine::SkeletonAnimation> _anim;

    // One tap of the finger.
    void ShowAnim();
};
