#pragma once
// A trigger area on an instrument's child: tells its instrument what it begins and ends touching.
#include "engine/core/Component.h"

class InstrumentsController;

class InstrumentSensor final : public engine::Component {
    COMPONENT_TYPE(InstrumentSensor)
public:
    engine::Ref<InstrumentsController> _parent;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
