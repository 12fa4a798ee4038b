#pragma once
// The user-consent service as the game's consent manager sees it: bring the consent information up
// to date, show the consent form when one is needed, and tell whether ads may be requested and
// whether a grown-up agreed to ads chosen for this player. Completions run on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class ConsentService {
public:
    enum class DebugGeography { Disabled, EEA, NotEEA };
    struct DebugSettings {
        DebugGeography geography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };
    struct RequestParameters {
        // The player may be under the age of consent: the form speaks to a grown-up.
        bool tagForUnderAgeOfConsent = false;
        std::optional<DebugSettings> debugSettings;
    };
    // Empty on success, else what went wrong.
    using Completion = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentService() = default;

    virtual void RequestConsentInfoUpdate(const RequestParameters& parameters, Completion done) = 0;
    // Completes when the form is dismissed, or at once, before it returns, when none is needed.
    virtual void LoadAndShowConsentFormIfRequired(Completion done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool HasUserConsent() const = 0;
};

}  // namespace sdk
