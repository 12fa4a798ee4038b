#pragma once
// A germ in the patient's mouth: hidden until the water spray's step, then it patrols between two
// points; under the jet it loses health and dies in a puff.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

class WaterSpray;

class Bacteria final : public engine::Component {
    COMPONENT_TYPE(Bacteria)
public:
    engine::Ref<engine::Transform> _leftPoint;
    engine::Ref<engine::Transform> _rightPoint;
    engine::Ref<engine::SkeletonAnimation> _anim;
    engine::Ref<engine::SkeletonAnimation> _deathAnim;
    int _health = 30;

    bool IsDeath() const { return _isDeath; }

    void Awake() override;
    void ShowAnim(bool isShow);
    void BacteriaMoving();
    void GetDame(WaterSpray* waterSpray);
    void DiscardGetDame();

private:
    engine::Routine GetTheDame();
    void Flip();
    void BacteriaDie();

    engine::Vec3 _leftPos;
    engine::Vec3 _rightPos;
    bool _isDeath = false;
    bool _isMoveRight = true;
    engine::RoutineHandle _getTheDame;
    engine::Ref<WaterSpray> _waterSpray;
};
