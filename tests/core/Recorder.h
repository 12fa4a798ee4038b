#pragma once
// A component that writes its lifecycle calls into a shared log, for the engine's rule tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Recorder final : public engine::Component {
    COMPONENT_TYPE(Recorder)
public:
    static std::vector<std::string>& Log();
    std::string tagName = "r";

    void Awake() override { Log().push_back(tagName + ".Awake"); }
    void OnEnable() override { Log().push_back(tagName + ".OnEnable"); }
    void Start() override { Log().push_back(tagName + ".Start"); }
    void Update() override { Log().push_back(tagName + ".Update"); }
    void LateUpdate() override { Log().push_back(tagName + ".LateUpdate"); }
    void OnDisable() override { Log().push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { Log().push_back(tagName + ".OnDestroy"); }
    void Ping() { Log().push_back(tagName + ".Ping"); }
};
