#pragma once
// The tooth brush: while its sensor rests on a dirty tooth it brushes every 0.1 s and shows foam.
#include <vector>

#include "engine/render/Sprite.h"
#include "game/teeth/InstrumentsController.h"

class DirtyTooth;

class ToothBrush final : public InstrumentsController {
    COMPONENT_TYPE(ToothBrush)
public:
    engine::Ref<engine::GameObject> _bubbleEffect;
    std::vector<engine::Ref<DirtyTooth>> _listDirtyTooth;
    std::vector<const engine::Sprite*> _spriteArr;

    void Start() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listDirtyTooth.empty(); }
    engine::Vec3 GetTargetPos() override;
    void DisableEffect();
    void HandleDirtyTooth(DirtyTooth* tooth);

private:
    engine::Routine Brush();
    engine::Routine ShowEffect(bool isShow);

    engine::Ref<DirtyTooth> _currentDirtyTooth;
    bool _isWorking = false;
    engine::RoutineHandle _brushTheTeeth;
    int _totalDirtyTooth = 0;
};
