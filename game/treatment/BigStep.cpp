/*
 * Opens a stage and hands out its instruments in order. InitStep rewinds to the first one and
 * brings up the machine or close-up the flags ask for; GetNextStep then walks on through
 * SmallStep.
 */
#include "game/treatment/BigStep.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"

DEFINE_COMPONENT(BigStep) {
    t.Field("_otherMachinePoint", &BigStep::_otherMachinePoint);
    t.Field("_isToothSurgery", &BigStep::_isToothSurgery);
    t.Field("_isCankerSore", &BigStep::_isCankerSore);
    t.Field("_isHasOtherMachine", &BigStep::_isHasOtherMachine);
    t.Field("SmallStep", &BigStep::SmallStep);
    t.Field("_isCheckSpecialInstrument", &BigStep::_isCheckSpecialInstrument);
}

void BigStep::InitStep() {
    _smallStepId = 0;
    if (_isHasOtherMachine) ShowOtherMachine();
    SceneController* scene = SceneController::Instance();
    Character* patient = scene->_currentCharacter.get();
    if (_isToothSurgery) {
        if (patient) patient->ShowToothSurgery();
        scene->ShowBlackMask(true);
    }
    if (_isCankerSore) {
        if (patient) patient->ShowCankerSore();
        scene->ShowBlackMask(true);
    }
}

InstrumentsController* BigStep::GetNextStep() {
    ++_smallStepId;
    // The id moves first, so 3 steps yield indexes 1 and 2, then none at 3. The size is cast
    // before subtracting, so an empty list gives -1 instead of wrapping. _isCheckSpecialInstrument
    // ends the stage at the first call.
    if (_smallStepId > static_cast<int>(SmallStep.size()) - 1 || _isCheckSpecialInstrument) return nullptr;
    return SmallStep[static_cast<size_t>(_smallStepId)].get();
}

void BigStep::ShowOtherMachine() {
    engine::Transform* point = _otherMachinePoint.get();
    if (!point || SmallStep.empty() || !SmallStep[0]) return;
    // The target is a local position, so the point and the instrument need the same parent frame
    // to meet.
    engine::DOLocalMove(gameObject().world().System<engine::TweenManager>(), SmallStep[0]->transform(),
                        point->localPosition(), 1.2f);
}
