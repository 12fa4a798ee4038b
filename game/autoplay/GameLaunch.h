#pragma once
// Placed in the game scene: carries out the launch options once the scene has started (a patient
// to treat at once, the autoplay bot).
#include "engine/core/Component.h"

class GameLaunch final : public engine::Component {
    COMPONENT_TYPE(GameLaunch)
public:
    void Start() override;
};
