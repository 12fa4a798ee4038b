/*
 * Drives the ad service through a cycle of load, show, close and load again, for interstitials and
 * rewarded ads separately. Awake creates the service, InitializeAppLovin starts it, and its answer
 * registers the event handlers and requests the first ads. From then on the handlers carry the
 * state: they reset the retry counts, release the pause and keep the flags that AdsManager reads.
 * A full-screen ad takes the pause hold before it is shown, and both its closing and a failure to
 * display give the hold back.
 */
#include "game/services/ApplovinManager.h"

#include <cmath>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/tween/GamePause.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/UMPManager.h"
#include "sdk/ads/LocalAdService.h"

DEFINE_COMPONENT(ApplovinManager) {
    t.Field("MAX_SdkKey", &ApplovinManager::MAX_SdkKey);
    t.Field("MAX_BannerAdUnitId", &ApplovinManager::MAX_BannerAdUnitId);
    t.Field("MAX_InterstitialAdUnitId", &ApplovinManager::MAX_InterstitialAdUnitId);
    t.Field("MAX_RewardedAdUnitId", &ApplovinManager::MAX_RewardedAdUnitId);
    t.Field("_attributionHost", &ApplovinManager::_attributionHost);
    // The retries after a failed load call these two methods through Invoke by name, so the
    // strings here and there must stay the same.
    t.Method("MAX_LoadInterstitial", &ApplovinManager::MAX_LoadInterstitial);
    t.Method("LoadRewardedAd", &ApplovinManager::LoadRewardedAd);
}

using AdKind = sdk::AdService::AdKind;
using AdEvent = sdk::AdService::AdEvent;

namespace {
void PlatformLog(const std::string& s) { ApplovinManager::DebugLog(std::string(ApplovinManager::kPlatformShortName) + " " + s); }
}  // namespace

void ApplovinManager::DebugLog(const std::string& s) { spdlog::info("-------------------------------{}", s); }

void ApplovinManager::Awake() {
    if (serviceFactory) {
        _ads = serviceFactory(gameObject().world());
    } else {
        const std::filesystem::path& dataDir = engine::Application::options().dataDir;
        sdk::LocalAdService::Config config;
        // An empty data folder leaves the service's default configuration in place.
        if (!dataDir.empty()) config = sdk::LocalAdService::Config::Read(dataDir / sdk::LocalAdService::kConfigFile);
        _ads = std::make_unique<sdk::LocalAdService>(gameObject().world(), config);
    }
    // Looked up on the object and not through AdsManager::Instance, which may still be empty if
    // the policy's Awake has not run yet.
    if (AdsManager* policy = gameObject().GetComponent<AdsManager>()) policy->SetAttributionHost("", _attributionHost);
}

void ApplovinManager::OnDestroy() {
    // The pause hold is registered under this manager, so it is given back before the manager
    // goes; otherwise an ad open at that moment would leave its hold behind.
    ResumeAfterAd();
    _ads.reset();
}

void ApplovinManager::PauseForAd() { gameObject().world().System<engine::GamePause>().Hold(this); }
void ApplovinManager::ResumeAfterAd() { gameObject().world().System<engine::GamePause>().Release(this); }

// Binds a member function to one event of one ad kind. The stored callback keeps a bare `this`,
// which is why OnDestroy drops the service together with the manager.
void ApplovinManager::Handle(AdKind kind, AdEvent event, void (ApplovinManager::*handler)(const EventInfo&)) {
    _ads->On(kind, event, [this, handler](const EventInfo& info) { (this->*handler)(info); });
}

// ---- start-up ------------------------------------------------------------------------------

void ApplovinManager::InitializeAppLovin() {
    // Set before the SDK has answered, so it means that start-up was requested, not that ads are
    // available; the show methods still ask IsReady.
    MAX_Initialized = true;
    // Registered ahead of InitializeSdk, so even an immediate answer finds its handler.
    _ads->OnSdkInitialized([this] { OnSdkInitialized(); });
    _ads->SetSdkKey(MAX_SdkKey);
    // All three kinds report their paid impressions to the same handler, and are hooked up before
    // any ad can load.
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
        Handle(kind, AdEvent::RevenuePaid, &ApplovinManager::OnAdRevenuePaidEvent);
    // A game for young children: consent only as a grown-up gave it, and every player treated as
    // one who may be a child.
    UMPManager* consent = UMPManager::Instance.get();
    // With no consent manager present the answer is no consent.
    _ads->SetHasUserConsent(consent && consent->HasUserConsent());
    _ads->SetIsAgeRestrictedUser(true);
    _ads->SetDoNotSell(false);
    _ads->InitializeSdk();
}

// Runs when the SDK reports that it is ready. Each of the three set-up calls registers its
// handlers before it asks for an ad, so a quick answer is not lost. The banner is shown last
// because it has to be created first.
void ApplovinManager::OnSdkInitialized() {
    PlatformLog("SDK is initialized.");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    if (MAX_Initialized) InitializeBannerAds();
    MAX_ShowBanner();
}

void ApplovinManager::InitializeInterstitialAds() {
    Handle(AdKind::Interstitial, AdEvent::Loaded, &ApplovinManager::OnInterstitialLoaded);
    Handle(AdKind::Interstitial, AdEvent::LoadFailed, &ApplovinManager::OnInterstitialLoadFailed);
    Handle(AdKind::Interstitial, AdEvent::DisplayFailed, &ApplovinManager::OnInterstitialDisplayFailed);
    Handle(AdKind::Interstitial, AdEvent::Hidden, &ApplovinManager::OnInterstitialHidden);
    Handle(AdKind::Interstitial, AdEvent::Displayed, &ApplovinManager::OnInterstitialDisplayed);
    Handle(AdKind::Interstitial, AdEvent::Clicked, &ApplovinManager::OnInterstitialClicked);
    MAX_LoadInterstitial();
}

void ApplovinManager::InitializeRewardedAds() {
    Handle(AdKind::Rewarded, AdEvent::Loaded, &ApplovinManager::OnRewardedLoaded);
    Handle(AdKind::Rewarded, AdEvent::LoadFailed, &ApplovinManager::OnRewardedLoadFailed);
    Handle(AdKind::Rewarded, AdEvent::DisplayFailed, &ApplovinManager::OnRewardedDisplayFailed);
    Handle(AdKind::Rewarded, AdEvent::Displayed, &ApplovinManager::OnRewardedDisplayed);
    Handle(AdKind::Rewarded, AdEvent::Clicked, &ApplovinManager::OnRewardedClicked);
    Handle(AdKind::Rewarded, AdEvent::Hidden, &ApplovinManager::OnRewardedHidden);
    Handle(AdKind::Rewarded, AdEvent::ReceivedReward, &ApplovinManager::OnRewardedReceivedReward);
    LoadRewardedAd();
}

void ApplovinManager::InitializeBannerAds() {
    Handle(AdKind::Banner, AdEvent::Loaded, &ApplovinManager::OnBannerLoaded);
    Handle(AdKind::Banner, AdEvent::LoadFailed, &ApplovinManager::OnBannerLoadFailed);
    Handle(AdKind::Banner, AdEvent::Clicked, &ApplovinManager::OnBannerClicked);
    Handle(AdKind::Banner, AdEvent::Expanded, &ApplovinManager::OnBannerResized);
    Handle(AdKind::Banner, AdEvent::Collapsed, &ApplovinManager::OnBannerResized);
    PlatformLog("Initialized banner ad.");
    // The two settings that follow address the banner by its ad unit id, so they come after its
    // creation.
    _ads->CreateBanner(MAX_BannerAdUnitId, sdk::AdService::BannerPosition::BottomCenter);
    _ads->SetBannerExtraParameter(MAX_BannerAdUnitId, "adaptive_banner", "true");
    _ads->SetBannerBackgroundColor(MAX_BannerAdUnitId, {1, 1, 1, 0});
}

// Shared wait for the delayed show calls; an empty callback is allowed and makes it a plain wait.
engine::Routine ApplovinManager::Delay(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}

// ---- interstitial --------------------------------------------------------------------------

void ApplovinManager::MAX_LoadInterstitial() {
    PlatformLog("Interstitial Ad Loading...");
    _ads->Load(AdKind::Interstitial, MAX_InterstitialAdUnitId);
}

void ApplovinManager::OnInterstitialLoaded(const EventInfo&) {
    PlatformLog("Interstitial Ad loaded");
    interstitialRetryAttempt = 0;
}

void ApplovinManager::OnInterstitialLoadFailed(const EventInfo& info) {
    PlatformLog("Interstitial failed to load with error code: " + info.error);
    // Raised before the power is taken, so the first failure waits 2^1 = 2 s, the second 4 s and
    // the third 8 s. A successful load sets the count back to 0, and the next failure starts at 2
    // s again.
    ++interstitialRetryAttempt;
    Invoke("MAX_LoadInterstitial", static_cast<float>(std::pow(2.0, interstitialRetryAttempt)));
}

void ApplovinManager::ShowInterstitialDelay(float seconds, std::function<void()> callback) {
    DebugLog("ShowInterstitialDelay");
    // Whether an ad is ready is judged after the wait, not when the request is made.
    StartCoroutine(Delay(seconds, [this, callback = std::move(callback)] { ShowInterstitialNow(callback); }));
}

// Has three outcomes: not started, no ad ready, or ad shown. Each runs the callback exactly once,
// and in the last case this happens right after Show, while the ad may still be open. A caller
// must therefore not take the callback as a sign that the ad has closed.
void ApplovinManager::ShowInterstitialNow(const std::function<void()>& callback) {
    if (!MAX_Initialized) {
        if (callback) callback();
        return;
    }
    if (!_ads->IsReady(AdKind::Interstitial, MAX_InterstitialAdUnitId)) {
        if (callback) callback();
        PlatformLog("Interstitial Ad not ready");
        // Asks for a new ad now, so that a later request may find one.
        MAX_LoadInterstitial();
        return;
    }
    if (AdsManager* policy = AdsManager::Instance.get())
        policy->PushEvent("af_inters_api_called", "OnInterstitialLoadedEvent", "Success");
    // The hold and the flag are set before Show. If the service reported a display failure from
    // inside that call, the handler would undo both; set afterwards, they would stay on with no ad
    // left to clear them.
    PauseForAd();
    PlatformLog("Interstitial Ad Showing");
    _isShowingAds = true;
    _ads->Show(AdKind::Interstitial, MAX_InterstitialAdUnitId);
    if (callback) callback();
}

void ApplovinManager::OnInterstitialDisplayed(const EventInfo&) {
    if (AdsManager* policy = AdsManager::Instance.get()) {
        policy->PushEvent("af_inters_displayed", "OnInterstitialDisplayedEvent", "Success");
        // Opening the ad can take the focus away from the game. This flag makes CheckAdsResume
        // skip the resume ad when the player returns from it.
        policy->_isBlockResume = true;
    }
}

void ApplovinManager::OnInterstitialClicked(const EventInfo&) {}

// Undoes what ShowInterstitialNow set and fetches a replacement. No callback is due here, because
// it has already run right after Show.
void ApplovinManager::OnInterstitialDisplayFailed(const EventInfo& info) {
    _isShowingAds = false;
    ResumeAfterAd();
    PlatformLog("Interstitial failed to display with error code: " + info.error);
    MAX_LoadInterstitial();
}

void ApplovinManager::OnInterstitialHidden(const EventInfo&) {
    _isShowingAds = false;
    PlatformLog("Interstitial dismissed");
    // Static, so the time stays readable after this manager is destroyed.
    lastTimeShowAds_ = gameObject().world().time().time;
    ResumeAfterAd();
    MAX_LoadInterstitial();
}

// ---- rewarded ------------------------------------------------------------------------------

void ApplovinManager::LoadRewardedAd() {
    PlatformLog("Rewarded Ad Loading...");
    _ads->Load(AdKind::Rewarded, MAX_RewardedAdUnitId);
}

void ApplovinManager::OnRewardedLoaded(const EventInfo&) {
    PlatformLog("Rewarded Ad loaded");
    // Rewarded ads have their own retry count, so failures of one kind do not lengthen the waits
    // of the other.
    rewardedRetryAttempt = 0;
    MAX_RewardedAdLoaded = true;
    // The listener hears true here and false as soon as an ad is requested, which lets a button
    // follow the availability.
    if (RewardedAdListenCallback) RewardedAdListenCallback(true);
    if (AdsManager* policy = AdsManager::Instance.get())
        policy->PushEvent("af_rewarded_api_called", "OnRewardedAdLoadedEvent", "Success");
}

void ApplovinManager::OnRewardedLoadFailed(const EventInfo& info) {
    PlatformLog("Rewarded Ad failed to load with error code: " + info.error);
    ++rewardedRetryAttempt;
    Invoke("LoadRewardedAd", static_cast<float>(std::pow(2.0, rewardedRetryAttempt)));
}

void ApplovinManager::ShowRewardedAd(std::function<void(bool)> callback) {
    DebugLog("ShowRewardedAd");
    // The ignored request's callback is dropped without being called, so the first request keeps
    // its own.
    if (_isRewardedPending) {
        PlatformLog("Rewarded Ad already on screen: request ignored");
        return;
    }
    RewardedAdCallback = std::move(callback);
    ShowRewardedNow();
}

void ApplovinManager::ShowRewardedNow() {
    // Withdrawn whether or not an ad can be shown: a shown ad is used up, and one that was not
    // ready has to load again. OnRewardedLoaded raises it once more.
    MAX_RewardedAdLoaded = false;
    if (RewardedAdListenCallback) RewardedAdListenCallback(false);
    if (MAX_Initialized && _ads->IsReady(AdKind::Rewarded, MAX_RewardedAdUnitId)) {
        PauseForAd();
        PlatformLog("Rewarded Ad Showing");
        _isShowingAds = true;
        _isRewardedPending = true;
        _ads->Show(AdKind::Rewarded, MAX_RewardedAdUnitId);
        return;
    }
    PlatformLog("Rewarded Ad not ready");
    if (MAX_Initialized) LoadRewardedAd();
    // The stored callback is emptied before it is called. If it asks for another rewarded ad, the
    // callback of that new request is kept and not wiped afterwards.
    if (auto callback = std::exchange(RewardedAdCallback, nullptr)) callback(false);
}

void ApplovinManager::OnRewardedDisplayed(const EventInfo&) {
    PlatformLog("Rewarded Ad displayed");
    if (AdsManager* policy = AdsManager::Instance.get()) {
        policy->PushEvent("af_rewarded_ad_displayed", "OnRewardedAdDisplayedEvent", "Success");
        // As for interstitials, the return from this ad brings no resume ad.
        policy->_isBlockResume = true;
    }
}

void ApplovinManager::OnRewardedClicked(const EventInfo&) { PlatformLog("Rewarded Ad clicked"); }

// Taking the callback out of its slot means that a second reward event for the same ad finds
// nothing to call and pays nothing.
void ApplovinManager::OnRewardedReceivedReward(const EventInfo&) {
    PlatformLog("Rewarded Ad received reward");
    // The game stays paused until the ad closes: the reward is paid under the card.
    if (auto callback = std::exchange(RewardedAdCallback, nullptr)) callback(true);
}

// Flags and pause are cleared before the callback hears false, so a callback that asks for another
// ad at once is not turned away as a duplicate.
void ApplovinManager::OnRewardedDisplayFailed(const EventInfo& info) {
    _isShowingAds = false;
    _isRewardedPending = false;
    ResumeAfterAd();
    PlatformLog("Rewarded Ad failed to display with error code: " + info.error);
    LoadRewardedAd();
    if (auto callback = std::exchange(RewardedAdCallback, nullptr)) callback(false);
}

// Ends the pause and allows the next request. The stored callback is left alone, so a reward
// reported only after closing is still paid, provided no newer request has replaced the callback.
void ApplovinManager::OnRewardedHidden(const EventInfo&) {
    _isShowingAds = false;
    _isRewardedPending = false;
    PlatformLog("Rewarded Ad dismissed");
    ResumeAfterAd();
    LoadRewardedAd();
}

// Tells the new listener the current state at once and the changes later. There is one slot: a new
// listener replaces the old one, and an empty function ends the listening. The call comes before
// the move, which may leave `callback` empty.
void ApplovinManager::RewardedAdListen(std::function<void(bool)> callback) {
    if (callback) callback(MAX_RewardedAdLoaded);
    RewardedAdListenCallback = std::move(callback);
}

// ---- banner --------------------------------------------------------------------------------

void ApplovinManager::MAX_ShowBanner() {
    if (!MAX_Initialized) return;
    PlatformLog("Showing banner ad.");
    _ads->ShowBanner(MAX_BannerAdUnitId);
    MAX_isBannerShowing = true;
}

// MAX_ShowBanner checks for initialization after the wait, so a start-up that happens meanwhile
// still counts.
void ApplovinManager::ShowBannerDelay(float seconds) { StartCoroutine(Delay(seconds, [this] { MAX_ShowBanner(); })); }

void ApplovinManager::ToggleBannerVisibility() {
    DebugLog("ToggleBannerVisibility");
    if (!MAX_Initialized) return;
    // Decided by this manager's own flag, so other code that shows or hides the banner has to keep
    // the flag in step.
    if (MAX_isBannerShowing) {
        _ads->HideBanner(MAX_BannerAdUnitId);
        MAX_isBannerShowing = false;
    } else {
        _ads->ShowBanner(MAX_BannerAdUnitId);
        MAX_isBannerShowing = true;
    }
}

void ApplovinManager::OnBannerLoaded(const EventInfo&) { spdlog::info("===> Load Ad Banner success"); }
void ApplovinManager::OnBannerLoadFailed(const EventInfo&) { spdlog::info("===> !!! Load Ad Banner failed"); }

void ApplovinManager::OnBannerClicked(const EventInfo&) {
    spdlog::info("===> !!! On Clicked Ad Banner");
    // A click can take the player out of the game; the return from there should not meet a resume
    // ad.
    if (AdsManager* policy = AdsManager::Instance.get()) policy->_isBlockResume = true;
}

void ApplovinManager::OnBannerResized(const EventInfo&) {}

// ---- revenue -------------------------------------------------------------------------------

void ApplovinManager::OnAdRevenuePaidEvent(const EventInfo& info) {
    if (FirebaseManager* analytics = FirebaseManager::Instance.get())
        analytics->LogAdImpression(_ads->PlatformName(), info.networkName, info.adUnitIdentifier, info.adFormat,
                                   info.revenue, "USD");
    if (AdsManager* policy = AdsManager::Instance.get())
        policy->LogAdRevenue(info.networkName, sdk::AttributionService::MediationNetwork::ApplovinMax, info.revenue,
                             "USD", {{"AdUnitID", info.adUnitIdentifier}});
}
