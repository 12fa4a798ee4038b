#pragma once
// The ad policy: decides when the game may show an interstitial (at least "ads_interval" seconds of
// game time after the last eligible request, and none in a fresh install's first 25 s, whatever
// asks: a stage break, leaving, the reward or a resume ad), when the game comes back with a resume
// ad (focus regained after it was lost, one check however often it flickers, unless resume ads are
// off, the player is back from rating the game or the focus loss came from an ad), asks the ad
// wrapper on the same object for rewarded ads and the banner, and forwards attribution events and
// ad revenue to the attribution service.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/attribution/AttributionService.h"

class ApplovinManager;

class AdsManager final : public engine::Component {
    COMPONENT_TYPE(AdsManager)
public:
    // The first policy created; reads as none once it is destroyed.
    static inline engine::Ref<AdsManager> Instance;
    // Makes the attribution service; when empty, the local one writing to the data folder.
    static inline std::function<std::unique_ptr<sdk::AttributionService>()> serviceFactory;

    static constexpr float kFreshInstallQuietSeconds = 25;

    float _timeInter = 0;
    bool _isBlockResume = false;
    // The player went to rate the game in the store: the return from there brings no resume ad.
    bool _isRating = false;
    // Real seconds since the game started, and whether it started as a fresh install.
    float _timeSinceStart = 0;
    bool _isFreshInstall = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // `callback` (optional) runs when the request is over; `resume` marks the ad on returning to the game.
    void ShowInterstitial(std::function<void()> callback, bool resume);
    bool CheckCanShowInter() const;
    // `callback` gets true when the reward is granted, false when no ad could be shown.
    void ShowReward(std::function<void(bool)> callback);
    // A rewarded ad is loaded and would show now, so the ad buttons may offer it.
    bool IsRewardReady() const;
    void ShowBanner();
    void DisableResumeAds() { _isBlockResume = true; }

    void SetAttributionHost(const std::string& prefix, const std::string& hostName);
    void PushEvent(const std::string& eventName, const std::string& parameter, const std::string& value);
    void PushEvent(const std::string& eventName, const sdk::AttributionService::Parameters& eventValue);
    void LogAdRevenue(const std::string& adsNetwork, sdk::AttributionService::MediationNetwork networkType,
                      double revenue, const std::string& currency, const sdk::AttributionService::Parameters& dictionary);

private:
    engine::Routine CheckAdsResume();
    engine::RoutineHandle _resumeCheck;
    bool _isAway = false;
    ApplovinManager* Wrapper() const;
    sdk::AttributionService& Attribution();

    std::unique_ptr<sdk::AttributionService> _attribution;
};
