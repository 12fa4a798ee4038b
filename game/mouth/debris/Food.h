#pragma once
// A bit of food stuck between the teeth: the floss flicks it out, it jumps up and bursts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Prefab.h"
#include "game/frame/Configs.h"

class Food final : public engine::Component {
    COMPONENT_TYPE(Food)
public:
    Configs::FOOD_TYPE _foodType = Configs::FOOD_TYPE::LEAF;
    // The burst of each kind of food, indexed by its kind.
    std::vector<const engine::Prefab*> _listEffect;
    engine::Ref<engine::GameObject> _img;

    void ShowEffect();
};
