#pragma once
// A tooth with tartar: each scraper tick thins the crust; clean when the crust is gone.
#include "game/procedure/ToothController.h"

class Tartar;

class HardTooth final : public ToothController {
    COMPONENT_TYPE(HardTooth)
public:
    std::string ContentFault() const override;
    engine::Ref<engine::SpriteRenderer> _hard;
    bool _isDone = false;
    engine::Ref<Tartar> _tartar;

    void GetFixTooth();

private:
    void DoneClean();
};
