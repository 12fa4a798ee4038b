#pragma once
// A tooth beyond repair: pulled by the pliers, then dropped in the trash tray, where it glides in.
#include "engine/tween/Sequence.h"
#include "game/procedure/ToothController.h"

class Pliers;

class BadTooth final : public ToothController {
    COMPONENT_TYPE(BadTooth)
public:
    std::string ContentFault() const override;
    bool _isDone = false;
    engine::Ref<Pliers> _pliers;
    // The tooth with its roots, shown once it is out of the gum (optional).
    const engine::Sprite* _pulledSprite = nullptr;

    void SetPliers(Pliers* pliers) { _pliers = pliers; }
    void FlyToTrashTray();
    // The tooth rocks in the gum while the pliers work it loose (true), or rests again (false).
    void Wobble(bool isOn);

private:
    engine::Sequence _wobble;
    bool _isWobbling = false;
    float _restAngle = 0;
};
