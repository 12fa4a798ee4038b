#pragma once
// The game's only contact with the ad mediation service: starts it with the flags a children's game
// owes its players, keeps one interstitial and one rewarded ad loaded (a failed load retries after
// 2, 4, 8... seconds), shows them when the ad policy asks, shows the banner, holds the game paused
// while a full-screen ad is up, and reports each paid impression to analytics and attribution.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/frame/Singleton.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/ads/AdService.h"

class ApplovinManager final : public Singleton<ApplovinManager> {
    COMPONENT_TYPE(ApplovinManager)
public:
    // Makes the service a manager uses; when empty, the local one reading the data folder.
    static inline std::function<std::unique_ptr<sdk::AdService>(engine::World&)> serviceFactory;
    // The mediation platform's short name, in front of the wrapper's log lines.
    static constexpr const char* kPlatformShortName = "[MAX]";

    std::string MAX_SdkKey;
    std::string MAX_BannerAdUnitId;
    std::string MAX_InterstitialAdUnitId;
    std::string MAX_RewardedAdUnitId;
    // The attribution service's host name, a setting of the build.
    std::string _attributionHost;

    bool MAX_Initialized = false;
    bool MAX_isBannerShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    std::function<void(bool)> RewardedAdCallback;
    std::function<void(bool)> RewardedAdListenCallback;
    bool MAX_RewardedAdLoaded = false;
    bool _isShowingAds = false;

    // Game time at which the last interstitial closed.
    static double LastTimeShowAds() { return lastTimeShowAds_; }

    void Awake() override;
    void OnDestroy() override;

    void InitializeAppLovin();
    // `callback` (optional) runs right after the ad was asked to show, or at once when none can be.
    void ShowInterstitialDelay(float seconds, std::function<void()> callback);
    // `callback` gets true when the reward is granted, false when no ad could be shown. While a
    // rewarded ad is pending or on screen a second request is ignored, so nothing pays twice.
    void ShowRewardedAd(std::function<void(bool)> callback);
    void ShowBannerDelay(float seconds);
    void ToggleBannerVisibility();
    void RewardedAdListen(std::function<void(bool)> callback);

    void MAX_LoadInterstitial();
    void LoadRewardedAd();
    void MAX_ShowBanner();

    static void DebugLog(const std::string& s);

private:
    using AdKind = sdk::AdService::AdKind;
    using AdEvent = sdk::AdService::AdEvent;
    using EventInfo = sdk::AdService::EventInfo;

    engine::Routine Delay(float seconds, std::function<void()> callback);
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void ShowInterstitialNow(const std::function<void()>& callback);
    void ShowRewardedNow();
    void OnAdRevenuePaidEvent(const EventInfo& info);
    void Handle(AdKind kind, AdEvent event, void (ApplovinManager::*handler)(const EventInfo&));
    // The game is paused for as long as a full-screen ad is up.
    void PauseForAd();
    void ResumeAfterAd();

    void OnInterstitialLoaded(const EventInfo& info);
    void OnInterstitialLoadFailed(const EventInfo& info);
    void OnInterstitialDisplayed(const EventInfo& info);
    void OnInterstitialDisplayFailed(const EventInfo& info);
    void OnInterstitialHidden(const EventInfo& info);
    void OnInterstitialClicked(const EventInfo& info);
    void OnRewardedLoaded(const EventInfo& info);
    void OnRewardedLoadFailed(const EventInfo& info);
    void OnRewardedDisplayed(const EventInfo& info);
    void OnRewardedDisplayFailed(const EventInfo& info);
    void OnRewardedClicked(const EventInfo& info);
    void OnRewardedHidden(const EventInfo& info);
    void OnRewardedReceivedReward(const EventInfo& info);
    void OnBannerLoaded(const EventInfo& info);
    void OnBannerLoadFailed(const EventInfo& info);
    void OnBannerClicked(const EventInfo& info);
    // Expanded or collapsed.
    void OnBannerResized(const EventInfo& info);

    static inline double lastTimeShowAds_ = 0;
    bool _isRewardedPending = false;
    std::unique_ptr<sdk::AdService> _ads;
};
