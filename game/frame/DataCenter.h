#pragma once
// Holds the templates other parts instantiate: patients, step effects, brace parts. Scene-set only.
#include <string>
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
    // The patients, numbered by their place in the list (the saved patient index); new ones are
    // appended so that a saved index keeps naming the same patient.
    std::vector<const engine::Prefab*> _listCharacters;

    const std::vector<const engine::Prefab*>& GetCharacter() const { return _listCharacters; }
    // The patient's name in analytics events: its prefab's object name, upper-cased ("Blue" gives
    // BLUE). Empty when the list has no patient at `index`.
    std::string PatientName(int index) const;
    static std::string PatientName(const engine::Prefab& patient);
};
