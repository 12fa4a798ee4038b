#pragma once
// The tweezers: they pick up one piece of debris at a time and drop it into the trash tray, which
// slides in while there is something to throw away. Complete once every piece is in the tray.
#include "game/procedure/InstrumentsController.h"

class Trash;

class Tweezers final : public InstrumentsController {
    COMPONENT_TYPE(Tweezers)
public:
    engine::Ref<engine::Transform> _holdPoint;
    engine::Ref<engine::Transform> _upperPart;
    TargetList<Trash> _listTrash;

    // The piece held now, if any (the guide hand then points at the trash tray).
    engine::Transform* GetCurrentTrash() const { return _currentTrash.get(); }

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listTrash.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Trash", std::nullopt}; }
    ListedTargets Targets() const override { return {"_listTrash", &_listTrash}; }
    // Holding a piece: carry it to the trash tray.
    std::optional<HandGesture> Gesture() override;

private:
    void HoldTrash(engine::Transform* trash);
    void DumpTheTrash(engine::Transform* trashTray);
    void ChangeAnim(bool isOpen);

    engine::Ref<engine::Transform> _currentTrash;
};
