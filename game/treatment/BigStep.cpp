#include "game/treatment/BigStep.h"

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/DataCenter.h"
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
    if (_smallStepId > static_cast<int>(SmallStep.size()) - 1 || _isCheckSpecialInstrument) return nullptr;
    return SmallStep[static_cast<size_t>(_smallStepId)].get();
}

void BigStep::ShowOtherMachine() {
    engine::Transform* point = _otherMachinePoint.get();
    if (!point || SmallStep.empty() || !SmallStep[0]) return;
    engine::DOLocalMove(gameObject().world().System<engine::TweenManager>(), SmallStep[0]->transform(),
                        point->localPosition(), 1.2f);
}

void BigStep::SpawnBraces(engine::Vec3 pos, Configs::BRACES_TYPE type) {
    const auto& templates = DataCenter::Instance()->_listBracesPrefabs;
    auto index = static_cast<size_t>(type);
    if (index >= templates.size() || !templates[index]) return;
    Character* patient = SceneController::Instance()->_currentCharacter.get();
    BigStep* stage = patient ? patient->CurrentBigStep() : nullptr;
    if (!stage) return;
    if (engine::GameObject* bracket = engine::ContentLoader::Instantiate(*templates[index], &stage->transform()))
        bracket->transform().SetLocalPosition(pos);
}
