#pragma once
// A cotton pad of the gum surgery: it soaks up the pus and turns dirty, and a dirty pad brought onto
// the trash tray is thrown in. The stage's pads know each other, so the trash tray stays while the
// other one still has to go in.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "game/procedure/InstrumentsController.h"

class Cotton final : public InstrumentsController {
    COMPONENT_TYPE(Cotton)
public:
    engine::Ref<engine::SpriteRenderer> _dirtyCotton;
    engine::Ref<engine::Transform> _target;
    std::vector<engine::Ref<Cotton>> _listOtherCotton;
    bool _isOnTrashTray = false;

    bool IsDone() const { return _isDone; }

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    // A pad ends its step itself, when it lands in the trash tray.
    bool IsComplete() const override { return false; }
    WorkedTarget WorksOn() const override { return {"Pus", std::nullopt}; }
    engine::Vec3 GetTargetPos() override;
    // A dirty pad goes to the bin; otherwise the first pad still in play soaks up the pus.
    std::optional<HandGesture> Gesture() override;

private:
    void FadeOutEffect(engine::SpriteRenderer* pus);
    void FlyToTrashTray(engine::Transform* trashTray);
    void LandInTrashTray();

    engine::Sequence _soak;
    bool _isDone = false;
    engine::Ref<engine::GameObject> _currentPus;
};
