#pragma once
// The ad mediation service on this machine. An ad "loads" for a while and fills or fails as
// ads_config.json in the data folder says, {"fill_rate": 1.0, "load_delay_s": 0.5, "load_failures":
// 0, "display_failure": false} being the defaults: the fraction of loads that fill, the real
// seconds a load takes, how many loads of each ad unit fail in a row before one may fill, whether
// showing fails. A shown interstitial or rewarded ad is an AdCard, the banner a strip along the
// bottom of the play area; each reports one paid impression. Events leave from a worker thread and
// reach their handlers on the main thread, in game frames, so a headless run replays exactly.
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "sdk/BackgroundWorker.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/ads/AdService.h"

namespace sdk {

class LocalAdService final : public AdService {
public:
    struct Config {
        double fillRate = 1.0;
        double loadDelaySeconds = 0.5;
        int loadFailures = 0;
        bool displayFailure = false;

        // The defaults when the file is missing; with one log line when it is damaged or odd.
        static Config Read(const std::filesystem::path& file);
    };
    static constexpr const char* kConfigFile = "ads_config.json";
    // A banner that found no ad asks again after this many real seconds, as a real one refreshes.
    static constexpr double kBannerRetrySeconds = 10;

    LocalAdService(engine::World& world, Config config);
    ~LocalAdService() override;

    std::string PlatformName() const override { return "AppLovin"; }
    void SetSdkKey(const std::string& key) override;
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void OnSdkInitialized(std::function<void()> handler) override { onInitialized_ = std::move(handler); }
    void InitializeSdk() override;
    void On(AdKind kind, AdEvent event, Handler handler) override;
    void Load(AdKind kind, const std::string& adUnitId) override;
    bool IsReady(AdKind kind, const std::string& adUnitId) const override;
    void Show(AdKind kind, const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    // Ads chosen for this player: only with consent, and never for a user who may be a child.
    bool personalised() const { return consent_ && !ageRestricted_ && !doNotSell_; }

private:
    struct Unit {
        AdKind kind = AdKind::Interstitial;
        int loads = 0;
        bool loading = false;
        bool ready = false;
        bool bannerWanted = false;
        engine::Color bannerBackground{0, 0, 0, 0};
        engine::Ref<engine::GameObject> banner;
    };
    Unit& UnitFor(AdKind kind, const std::string& adUnitId);
    EventInfo InfoFor(AdKind kind, const std::string& adUnitId) const;
    // Hands the event to the worker thread, which hands it back to the main thread; it reaches
    // the handler once `delaySeconds` of real time have passed.
    void Deliver(AdKind kind, AdEvent event, EventInfo info, double delaySeconds = 0);
    void WhenDue(double due, std::function<void()> fire);
    void FinishLoad(const std::string& adUnitId);
    bool Fills(int load) const;
    void OpenBanner(const std::string& adUnitId, Unit& unit);

    engine::World& world_;
    MainThreadQueue& queue_;
    Config config_;
    std::map<std::pair<AdKind, AdEvent>, Handler> handlers_;
    std::map<std::string, Unit> units_;
    std::function<void()> onInitialized_;
    bool initialized_ = false;
    bool consent_ = false;
    bool ageRestricted_ = false;
    bool doNotSell_ = false;
    // Work waiting for its moment on the main thread holds it weakly: none runs once the service is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    BackgroundWorker worker_;  // last: it stops before the state its completions use goes
};

}  // namespace sdk
