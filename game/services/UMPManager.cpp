/*
 * Drives consent as a chain of callbacks: InitUMP stores the caller's callback and asks for an
 * update, a successful update leads to the form, and the form's result decides whether the stored
 * callback runs. An error at either step still runs it, but marks the flow failed so that
 * HasUserConsent answers false. Awake creates the service, so InitUMP has to come after it.
 */
#include "game/services/UMPManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/tween/GamePause.h"
#include "sdk/consent/LocalConsentService.h"

DEFINE_COMPONENT(UMPManager) {
    t.Field("_isDebug", &UMPManager::_isDebug);
    t.Field("_testDeviceIds", &UMPManager::_testDeviceIds);
}

void UMPManager::Awake() {
    Instance = this;
    gameObject().world().DontDestroyOnLoad(&gameObject());
    if (serviceFactory) {
        _consent = serviceFactory(gameObject().world());
        return;
    }
    const std::filesystem::path& dataDir = engine::Application::options().dataDir;
    sdk::LocalConsentService::Config config;
    if (!dataDir.empty()) config = sdk::LocalConsentService::Config::Read(dataDir / sdk::LocalConsentService::kConfigFile);
    _consent = std::make_unique<sdk::LocalConsentService>(gameObject().world(), dataDir, config);
}

void UMPManager::OnDestroy() {
    // Destroyed while the form is up, the manager would otherwise leave its hold on the game pause
    // behind.
    gameObject().world().System<engine::GamePause>().Release(this);
    _consent.reset();
}

void UMPManager::InitUMP(std::function<void()> callback) {
    _callback = std::move(callback);
    _isFlowFailed = false;
    sdk::ConsentService::RequestParameters parameters;
    // The players are young children.
    parameters.tagForUnderAgeOfConsent = true;
    if (_isDebug) parameters.debugSettings = sdk::ConsentService::DebugSettings{sdk::ConsentService::DebugGeography::EEA, _testDeviceIds};
    _consent->RequestConsentInfoUpdate(parameters, [this](const std::optional<std::string>& error) { OnConsentInfoUpdated(error); });
}

void UMPManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        spdlog::warn("Consent information update failed: {}; ads start not personalised", *error);
        _isFlowFailed = true;
        RunCallback();
        return;
    }
    // Taken only after a successful update, so the error path above has nothing to release.
    gameObject().world().System<engine::GamePause>().Hold(this);
    _consent->LoadAndShowConsentFormIfRequired([this](const std::optional<std::string>& formError) { OnFormDismissed(formError); });
}

void UMPManager::OnFormDismissed(const std::optional<std::string>& error) {
    gameObject().world().System<engine::GamePause>().Release(this);
    if (error) {
        spdlog::warn("Consent form failed: {}; ads start not personalised", *error);
        _isFlowFailed = true;
        RunCallback();
    } else if (_consent->CanRequestAds()) {
        RunCallback();
    } else {
        // The callback is not run here; it stays stored until another InitUMP replaces it.
        spdlog::info("Consent does not allow ads: advertising stays off for this run");
    }
}

void UMPManager::RunCallback() {
    // The member is emptied before the call, so a second arrival finds null, and a callback that
    // calls InitUMP again does not have its new one wiped.
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

// The service's answer counts only if the flow succeeded; the pointer test covers calls before
// Awake or after OnDestroy.
bool UMPManager::HasUserConsent() const { return !_isFlowFailed && _consent && _consent->HasUserConsent(); }
