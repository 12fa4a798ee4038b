#pragma once
// Runs the consent flow before advertising starts: brings the consent information up to date,
// shows the consent form when the region needs one (the game paused meanwhile) and starts the ads
// only when the flow allows them. Kept alive across scene loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "sdk/consent/ConsentService.h"

class UMPManager final : public engine::Component {
    COMPONENT_TYPE(UMPManager)
public:
    // The most recently created consent manager.
    static inline engine::Ref<UMPManager> Instance;
    // Makes the service a manager uses; when empty, the local one reading the data folder.
    static inline std::function<std::unique_ptr<sdk::ConsentService>(engine::World&)> serviceFactory;

    bool _isDebug = false;
    std::vector<std::string> _testDeviceIds;

    void Awake() override;
    void OnDestroy() override;

    // `callback` runs, at most once, when ads may be initialised.
    void InitUMP(std::function<void()> callback);
    // Ads may be chosen for this player: a grown-up agreed, and the flow did not fail.
    bool HasUserConsent() const;

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);
    void RunCallback();

    std::function<void()> _callback;
    bool _isFlowFailed = false;
    std::unique_ptr<sdk::ConsentService> _consent;
};
