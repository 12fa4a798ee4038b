#pragma once
// The start-up object: keeps itself across scene loads, fixes the frame rate and loads the game scene.
#include "game/frame/Singleton.h"

class GameManager final : public Singleton<GameManager> {
    COMPONENT_TYPE(GameManager)
public:
    void Awake() override;

private:
    engine::Routine LoadGameScene();
};
