#pragma once
// The ad mediation service as the game's ad wrapper sees it: interstitial, rewarded and banner ad
// units named by their identifiers, the flags a children's game must set before starting it, and
// one handler per kind of ad and event. Handlers run on the main thread, in a later frame.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/EnumNames.h"

namespace sdk {

class AdService {
public:
    enum class AdKind { Interstitial, Rewarded, Banner };
    enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, ReceivedReward, RevenuePaid, Expanded, Collapsed };
    enum class BannerPosition { BottomCenter, TopCenter };

    // What an event carries: the ad unit always; the network, format and revenue (US dollars) of
    // the ad; a description on failures.
    struct EventInfo {
        std::string adUnitIdentifier;
        std::string networkName;
        std::string adFormat;
        double revenue = 0;
        std::string error;
    };
    using Handler = std::function<void(const EventInfo&)>;

    virtual ~AdService() = default;

    // The mediation platform's name as analytics reports it.
    virtual std::string PlatformName() const = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Personalised ads only with the consent a grown-up gave.
    virtual void SetHasUserConsent(bool consent) = 0;
    // The player may be a child: no ads that need an adult audience, no profiling.
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void OnSdkInitialized(std::function<void()> handler) = 0;
    virtual void InitializeSdk() = 0;

    // One handler per kind and event; registering again replaces it.
    virtual void On(AdKind kind, AdEvent event, Handler handler) = 0;

    // Interstitials and rewarded ads.
    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
    virtual void Show(AdKind kind, const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
};

}  // namespace sdk

ENUM_NAMES(sdk::AdService::AdKind, "Interstitial", "Rewarded", "Banner");
