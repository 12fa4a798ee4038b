/*
 * Declares the brush as an instrument with its own target list; the protected overrides do the
 * timed work, while the public DisableEffect and HandleDirtyTooth are there for the tooth to call
 * when it is clean.
 */
#pragma once
// The tooth brush: while its sensor rests on a dirty tooth it brushes every 0.1 s and shows foam.
#include <vector>

#include "engine/render/Sprite.h"
#include "game/procedure/InstrumentsController.h"

class DirtyTooth;

class ToothBrush final : public InstrumentsController {
    COMPONENT_TYPE(ToothBrush)
public:
    engine::Ref<engine::GameObject> _bubbleEffect;
    TargetList<DirtyTooth> _listDirtyTooth;
    std::vector<const engine::Sprite*> _spriteArr;

    void Start() override;
    bool IsComplete() const override { return _listDirtyTooth.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Tooth", Configs::TOOTH_TYPE::DIRTY}; }
    ListedTargets Targets() const override { return {"_listDirtyTooth", &_listDirtyTooth}; }
    void DisableEffect();
    void HandleDirtyTooth(DirtyTooth* tooth);

protected:
    bool CanWork(engine::GameObject* target) const override;
    void StartWork(engine::GameObject* target) override;
    void StopWork() override;
    void WorkTick(engine::GameObject* target) override;

private:
    engine::Routine ShowEffect(bool isShow);

    // What the foam should be, not what it is: the object itself follows 0.1 or 0.2 s later.
    bool _isFoaming = false;
};
