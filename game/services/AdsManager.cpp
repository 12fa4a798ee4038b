/*
 * Gates interstitials by two clocks that Update advances, and passes approved requests on to the
 * ApplovinManager on the same object. A return of focus starts a delayed check that ends in the
 * same gate, so a resume ad gets no exception. The ad wrapper and this policy share flags: the
 * wrapper raises _isBlockResume when an ad appears or the banner is clicked, and the check here
 * consumes it. Events and revenue go to an attribution service that is created on first use.
 */
#include "game/services/AdsManager.h"

#include <spdlog/spdlog.h>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/SettingsStore.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "game/frame/Configs.h"
#include "game/frame/UserData.h"
#include "game/services/ApplovinManager.h"
#include "sdk/attribution/LocalAttributionService.h"

DEFINE_COMPONENT(AdsManager) {}

namespace {
// Used for log lines only: two entries give "{a: 1, b: 2}", and an empty dictionary gives "{}".
std::string DictionaryText(const sdk::AttributionService::Parameters& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) text += (text.empty() ? "" : ", ") + key + ": " + value;
    return "{" + text + "}";
}
}  // namespace

void AdsManager::Awake() {
    if (!Instance) Instance = this;
    _timeInter = 0;
    // Read once, so the answer holds for the whole run even if the saved data changes later.
    _isFreshInstall = UserData::Instance()->IsFirstOpen();
}

// Made on first use: the wrapper beside it hands over the host while both are being created.
sdk::AttributionService& AdsManager::Attribution() {
    if (!_attribution)
        _attribution = serviceFactory ? serviceFactory()
                                      : std::make_unique<sdk::LocalAttributionService>(engine::Application::options().dataDir);
    return *_attribution;
}

void AdsManager::OnDestroy() {
    // A second policy that is destroyed must not clear the reference to the first.
    if (Instance == this) Instance.reset();
}

void AdsManager::Update() {
    // The interval counts scaled game time, while the quiet period of a fresh install counts real
    // time.
    _timeInter += gameObject().world().time().deltaTime;
    _timeSinceStart += gameObject().world().time().unscaledDeltaTime;
}

ApplovinManager* AdsManager::Wrapper() const { return gameObject().GetComponent<ApplovinManager>(); }

bool AdsManager::CheckCanShowInter() const {
    if (_isFreshInstall && _timeSinceStart < kFreshInstallQuietSeconds) return false;
    // With a stored interval of 25, a request at 24.9 s is refused and one at 25 s passes; a
    // missing key reads as 0, which sets no wait.
    return _timeInter >= static_cast<float>(engine::SettingsStore::Get().GetInt(Config::FIREBASE_REMOTE_CONFIG_TIME, 0));
}

// A resume ad keeps the same rules as any other and restarts the interval too, so the stage
// break that follows it shows none.
void AdsManager::ShowInterstitial(std::function<void()> callback, bool resume) {
    ApplovinManager* wrapper = Wrapper();
    // A refused request still runs the callback at once, so the game flow waiting on it goes on
    // without an ad.
    if (!CheckCanShowInter() || !wrapper || wrapper->_isShowingAds) {
        if (callback) callback();
        return;
    }
    if (!resume) PushEvent("af_inters_ad_eligible", "IsPassCondition", "True");
    wrapper->ShowInterstitialDelay(0, [this, callback = std::move(callback)] {
        if (callback) callback();
        // The wrapper also calls back when it had no ad ready, so such a request restarts the
        // interval as well.
        _timeInter = 0;
    });
}

void AdsManager::ShowReward(std::function<void(bool)> callback) {
    // Sent before the wrapper is looked up, so it counts requests, not ads shown.
    PushEvent("af_rewarded_ad_eligible", "PassCondition", "True");
    if (ApplovinManager* wrapper = Wrapper())
        wrapper->ShowRewardedAd(std::move(callback));
    else if (callback)
        callback(false);
}

bool AdsManager::IsRewardReady() const {
    const ApplovinManager* wrapper = Wrapper();
    return wrapper && wrapper->MAX_RewardedAdLoaded;
}

void AdsManager::ShowBanner() {
    if (ApplovinManager* wrapper = Wrapper()) wrapper->ShowBannerDelay(1);
}

// ---- resume ads ----------------------------------------------------------------------------

// Only a return after the game was left counts, and a newer return replaces the check of an
// older one, so focus flickering under an ad brings at most one check.
void AdsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        _isAway = true;
        return;
    }
    if (!std::exchange(_isAway, false)) return;
    _resumeCheck.Stop();
    // If focus returns at 0 s and again at 0.4 s, the first check is stopped and a single one runs
    // on after its wait. A check stopped while waiting has cleared no flag, so its successor still
    // sees them.
    _resumeCheck = StartCoroutine(CheckAdsResume());
}

engine::Routine AdsManager::CheckAdsResume() {
    co_await engine::WaitForSeconds(1);
    int resumeAds = engine::SettingsStore::Get().GetInt(Config::FIREBASE_REMOTE_CONFIG_RESUME, 0);
    if (resumeAds > 0) {
        if (_isRating) {
            _isRating = false;
        } else if (_isBlockResume) {
            spdlog::info("Disable ads resume because just resume from ad");
        } else {
            spdlog::info("Show ads resume: {}", resumeAds);
            ShowInterstitial(nullptr, true);
        }
    }
    // Cleared on each completed check, whichever branch ran, so one ad suppresses one return and
    // not the later ones.
    _isBlockResume = false;
}

// ---- attribution ---------------------------------------------------------------------------

void AdsManager::SetAttributionHost(const std::string& prefix, const std::string& hostName) {
    Attribution().SetHost(prefix, hostName);
}

void AdsManager::PushEvent(const std::string& eventName, const std::string& parameter, const std::string& value) {
    Attribution().SendEvent(eventName, {{parameter, value}});
    spdlog::info("====> af_sendEvent {} {} {}", eventName, parameter, value);
}

void AdsManager::PushEvent(const std::string& eventName, const sdk::AttributionService::Parameters& eventValue) {
    Attribution().SendEvent(eventName, eventValue);
    spdlog::info("====> af_sendEvent {} {}", eventName, DictionaryText(eventValue));
}

void AdsManager::LogAdRevenue(const std::string& adsNetwork, sdk::AttributionService::MediationNetwork networkType,
                              double revenue, const std::string& currency,
                              const sdk::AttributionService::Parameters& dictionary) {
    Attribution().LogAdRevenue(adsNetwork, networkType, revenue, currency, dictionary);
    spdlog::info("==> Log ads revenue: NetworkName: {} - NetworkType: {} - Revenue: {} - Currency: {} - Dictionary: {}",
                 adsNetwork, engine::EnumName(networkType), revenue, currency, DictionaryText(dictionary));
}
