#pragma once
// The patient: its mouth and the ordered plan of its treatment. It knows the current stage and
// instrument, offers the next one when a small step is done, and starts the end after the last.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/frame/Configs.h"
#include "game/procedure/TreatmentRoom.h"

class BigStep;
class InstrumentsController;
class ToothSurgery;

class Character final : public engine::Component {
    COMPONENT_TYPE(Character)
public:
    std::vector<const engine::Sprite*> _listAvatar;
    engine::Ref<engine::Transform> _teeth;
    engine::Ref<engine::Transform> _needlePoints;
    engine::Ref<engine::Transform> _toothHole;
    engine::Ref<engine::Transform> _bacterias;
    engine::Ref<ToothSurgery> _toothSurgery;
    engine::Ref<engine::GameObject> _cankerSoreStep;
    engine::Ref<engine::Transform> _pus;
    std::vector<engine::Ref<BigStep>> _listBigStep;
    engine::Ref<engine::Transform> _stepManager;

    BigStep* CurrentBigStep() const { return _curBigStep.get(); }
    InstrumentsController* CurrentInstrument() const { return _curInstrument.get(); }
    // The part of this patient that procedures work on; none when it has no such part.
    engine::Transform* Part(PatientPart part) const;

    void Start() override;
    void DoneSmallStep();
    bool IsLastInstrument(const InstrumentsController* instrument) const;
    void ShowToothHole(bool isShow);
    // The close-ups over the darkened mouth: the gum surgery and the canker sores.
    void ShowToothSurgery();
    void OffToothSurgery();
    void ShowCankerSore();
    void OffCankerSore();

private:
    void CheckScale();
    void LoadStepInfo();
    void ShowSomeThing();
    void LogSmallStepEvent(bool isStart);
    void ActionNo1();
    void EndGameEffect();
    void HideCloseUps();
    // Grows a close-up from a dot, or shrinks it back and hides it.
    void ZoomCloseUp(engine::GameObject& view, bool isShow, float seconds, std::function<void()> onShown);

    engine::Ref<BigStep> _curBigStep;
    engine::Ref<InstrumentsController> _curInstrument;
};
