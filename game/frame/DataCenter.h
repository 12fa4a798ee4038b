#pragma once
// Holds the templates other parts instantiate: patients, step effects, brace parts. Scene-set only.
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/render/Sprite.h"
#include "game/frame/Singleton.h"

class DataCenter final : public Singleton<DataCenter> {
    COMPONENT_TYPE(DataCenter)
public:
    const engine::Prefab* _fakeObj = nullptr;
    std::vector<const engine::Prefab*> _doneStepEffect;
    // Indexed by Configs::BRACES_TYPE: the outline a tooth shows, the bracket that fits it.
    std::vector<const engine::Sprite*> _listBracesSprite;
    std::vector<const engine::Prefab*> _listBracesPrefabs;

    const std::vector<const engine::Prefab*>& GetCharacter() const { return _listCharacters; }

private:
    std::vector<const engine::Prefab*> _listCharacters;
};
