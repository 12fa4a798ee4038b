#pragma once
// A stage of the treatment: the ordered instruments (small steps) that together do one job. Its
// object parents the instruments, so putting the stage on the tray brings them along.
#include <vector>

#include "engine/core/Component.h"

class InstrumentsController;

class BigStep final : public engine::Component {
    COMPONENT_TYPE(BigStep)
public:
    engine::Ref<engine::Transform> _otherMachinePoint;
    bool _isToothSurgery = false;
    bool _isCankerSore = false;
    bool _isHasOtherMachine = false;
    std::vector<engine::Ref<InstrumentsController>> SmallStep;
    bool _isCheckSpecialInstrument = false;

    int CurrentStep() const { return _smallStepId; }
    void SetCurrentStep(int step) { _smallStepId = step; }

    void InitStep();
    // Advances to the next small step: its instrument, or none when the stage is over.
    InstrumentsController* GetNextStep();
    void ShowOtherMachine();

private:
    int _smallStepId = 0;
};
