#pragma once
// The dental floss: each bit of food it touches is flicked out. Complete once none is left.
#include <vector>

#include "game/procedure/InstrumentsController.h"

class Food;

class DentalFloss final : public InstrumentsController {
    COMPONENT_TYPE(DentalFloss)
public:
    std::vector<engine::Ref<Food>> _listFood;

    void Awake() override;
    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listFood.empty(); }
    engine::Vec3 GetTargetPos() override;
    void HandleFood(Food* food);

private:
    int _totalFood = 0;
};
