#pragma once
// The start-up object: keeps itself across scene loads, fixes the frame rate and loads the game scene,
// showing the build's progress on the start-up scene's loading picture.
#include "game/frame/Singleton.h"

class GameManager final : public Singleton<GameManager> {
    COMPONENT_TYPE(GameManager)
public:
    void Awake() override;

private:
    engine::Routine LoadGameScene();
};
