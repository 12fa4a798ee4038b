#pragma once
// A broken tooth: the cream pops a blob onto its chipped edge, then the polisher grinds blob and
// edge away together, every 0.2 s a little, until the tooth is smooth.
#include "engine/tween/Sequence.h"
#include "game/procedure/ToothController.h"

class Cream;
class GrindingMachine;

class BrokenTooth final : public ToothController {
    COMPONENT_TYPE(BrokenTooth)
public:
    std::string ContentFault() const override;
    bool _isDone = false;
    bool _isHasCream = false;
    engine::Ref<engine::Transform> _cream;
    engine::Ref<engine::SpriteRenderer> _brokenLayer;
    engine::Ref<GrindingMachine> _grindingMachine;
    engine::Ref<Cream> _creamTooth;

    void SetCream(Cream* cream);
    void Start() override;
    void ShowEffectCream();
    void GetGrinding();
    void DoneFix();

private:
    engine::Sequence _creamSequence;
};
