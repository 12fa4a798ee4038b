#pragma once
// The game's gateway to the analytics and remote-configuration service: starts the service, holds
// back events until it is ready, logs treatment progress and time-in-game milestones, and copies the
// remote interstitial interval and resume-ad switch into the settings store for the ad policy.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/Configs.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/analytics/AnalyticsService.h"

struct FirebaseEventID {
    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* GAME_END = "game_end";
    static constexpr const char* AD_START = "ad_start";
    static constexpr const char* AD_CLOSE = "ad_close";
    static constexpr const char* FIRST_LOADING = "first_loading";
    static constexpr const char* TURORIAL_START = "tutorial_start";
    static constexpr const char* TUTORIAL_END = "tutorial_end";
};

struct FirebaseParamID {
    static constexpr const char* CURRENT_LEVEL = "current_level";
    static constexpr const char* LOSE_COUNT = "lose_count";
    static constexpr const char* TRY_COUNT = "try_count";
    static constexpr const char* RUN_TIME = "run_time";
    static constexpr const char* RESULT = "result";
    static constexpr const char* AD_LOCATION = "ad_location";
    static constexpr const char* AD_TYPE = "ad_type";
    static constexpr const char* AD_RESULT = "ad_result";
    static constexpr const char* LOADING_TIME = "loading_time";
    static constexpr const char* LOADING_STATUS = "loading_status";
    static constexpr const char* STEP = "step";
    static constexpr const char* STEP_TIME = "step_time";
    static constexpr const char* TUTORIAL_TIME = "tutorial_time";
};

class FirebaseManager final : public engine::Component {
    COMPONENT_TYPE(FirebaseManager)
public:
    // The first manager created; reads as none once it is destroyed.
    static inline engine::Ref<FirebaseManager> Instance;
    // Makes the service a manager uses; when empty, the local one writing to the data folder.
    static inline std::function<std::unique_ptr<sdk::AnalyticsService>(sdk::MainThreadQueue&)> serviceFactory;
    // The instrument type of the current patient's current instrument, for the instrument step
    // events; the scene controller supplies it. While it is empty those events are skipped.
    static inline std::function<Configs::INSTRUMENT_TYPE()> currentInstrumentType;

    std::optional<sdk::AnalyticsService::App> app;
    bool _isReady = false;
    std::vector<std::string> _listTempEventFirebase;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LogStringEvent(const std::string& eventName);
    void LogGame_StartPlayingTime();
    void LogGame_StartModel(int current_level);
    void LogGame_StartSmallstep(int model, int bigStep, int smallStep);
    void LogGame_EndSmallstep(int model, int bigStep, int smallStep);
    void LogGame_EndModel(int current_level);
    void LogGame_FinishPlayingTime();

    // Sent at once, even before the service is ready.
    void LogAd_StartEvent(int current_level, const std::string& ad_location, const std::string& ad_type);
    void LogAd_Closeevent(int current_level, const std::string& ad_location, const std::string& ad_type,
                          const std::string& ad_result);
    // A paid ad impression, reported by the ad wrapper; sent at once.
    void LogAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                         const std::string& adFormat, double value, const std::string& currency);
    void LogEvent(const std::string& parameter, const std::string& message, int value);
    void LogEvent(const std::string& parameter, const std::string& message, const std::string& value);

    void FetchRemoteData();

    static std::string GetModelName(int model);
    static std::string EventLevel(int index);

private:
    void OnDependenciesChecked(sdk::AnalyticsService::DependencyStatus status);
    void InitFirebase();
    void FetchDataAsync();
    void FetchComplete();
    void GetRemoteConfig();
    void StoreRemoteConfig();
    std::string SmallStepEventName(const char* prefix, int model) const;
    engine::Routine LogSessionTime(int minutes);

    std::unique_ptr<sdk::AnalyticsService> _analytics;
};
