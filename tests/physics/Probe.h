#pragma once
// A test component that writes what its object hears into a shared log ("A+B": A's object heard B
// begin, "A-B": end, "A destroyed") and can run a handler on each event or frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

class Probe final : public engine::Component {
    COMPONENT_TYPE(Probe)
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(engine::Collider2D&)> onEnter, onExit;
    std::function<void()> onUpdate;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void Update() override;
    void OnDestroy() override;
};
