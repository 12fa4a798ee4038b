#pragma once
// The dental floss: each bit of food it touches is flicked out. Complete once none is left.
#include "game/procedure/InstrumentsController.h"

class Food;

class DentalFloss final : public InstrumentsController {
    COMPONENT_TYPE(DentalFloss)
public:
    TargetList<Food> _listFood;

    void ReceiveSensor(engine::GameObject* obj, bool isGet) override;
    bool IsComplete() const override { return _listFood.IsComplete(); }
    WorkedTarget WorksOn() const override { return {"Food", std::nullopt}; }
    ListedTargets Targets() const override { return {"_listFood", &_listFood}; }
    void HandleFood(Food* food);
};
