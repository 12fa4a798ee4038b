#pragma once
// The consent flow as the UI manager starts it, standing in until consent is built: no form is
// ever needed, so ads may start at once.
#include <functional>

#include "engine/core/Component.h"

class UMPManager final : public engine::Component {
    COMPONENT_TYPE(UMPManager)
public:
    // The most recently created consent manager.
    static inline engine::Ref<UMPManager> Instance;

    void Awake() override;
    // `callback` runs when ads may be initialised.
    void InitUMP(std::function<void()> callback);
};
