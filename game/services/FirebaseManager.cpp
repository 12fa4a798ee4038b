/*
 * Sends the game's analytics events and copies the remote ad settings into the settings store,
 * where AdsManager reads them. Awake fills in starting values and creates the service, and Start
 * asks it to check its dependencies. Plain event names logged before that check succeeds wait in a
 * list and are sent once it does. The check also starts the remote configuration: a first fetch
 * that reports its status, then a second one whose activated values are stored.
 */
#include "game/services/FirebaseManager.h"

#include <limits>
#include <spdlog/fmt/chrono.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/data/SettingsStore.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "game/frame/DataCenter.h"
#include "game/frame/UserData.h"
#include "sdk/analytics/LocalAnalyticsService.h"

DEFINE_COMPONENT(FirebaseManager) {}

using sdk::AnalyticsService;
using engine::SettingsStore;

namespace {
// Each entry gets its own routine and its own event, so a session of 12 minutes logs the marks for
// 2, 5 and 10.
constexpr int kSessionMinutes[] = {2, 5, 10, 15, 20, 30};
// The cache age passed to both fetches: zero asks for current values even if some were fetched a
// moment ago.
constexpr std::chrono::seconds kNoCache{0};

std::string TimeText(std::chrono::system_clock::time_point t) {
    // Cut to whole seconds so that no fraction shows up in the log text.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::time_point_cast<std::chrono::seconds>(t));
}
}  // namespace

void FirebaseManager::Awake() {
    if (!Instance) Instance = this;

    SettingsStore& store = SettingsStore::Get();
    const std::pair<const char*, int> firstStart[] = {
        {Config::FIREBASE_REMOTE_CONFIG_TIME, 25},
        {Config::FIREBASE_REMOTE_CONFIG_RESUME, 1},
        {Config::START_TIME_COUNT, 0},
    };
    // Only missing keys are written, so values stored from the remote configuration in an earlier
    // run survive a restart. A first start has an ad interval of 25 s and resume ads switched on.
    for (auto [key, value] : firstStart)
        if (!store.HasKey(key)) store.SetInt(key, value);
    if (!store.HasKey(Config::FINISH_TIME_COUNT)) UserData::Instance()->SetPlayingTimeCount(0);

    auto& queue = gameObject().world().System<sdk::MainThreadQueue>();
    if (serviceFactory)
        _analytics = serviceFactory(queue);
    else {
        // Headless frames outrun the clock, so a network-like wait would hold every event past a
        // short run; there the answers come as soon as the worker has them.
        const engine::AppOptions& options = engine::Application::options();
        engine::World& world = gameObject().world();
        // The clock keeps a reference to the world, so the service must not outlive it; OnDestroy
        // drops the service. Unscaled time is used, so event times do not depend on the game's
        // time scale.
        sdk::LocalAnalyticsService::Settings settings{.dataDir = options.dataDir,
                                                      .clock = [&world] { return world.time().unscaledTime; }};
        if (options.headless) settings.delay = std::chrono::milliseconds(0);
        _analytics = std::make_unique<sdk::LocalAnalyticsService>(queue, settings);
    }
}

void FirebaseManager::Start() {
    _analytics->CheckAndFixDependenciesAsync([this](auto status) { OnDependenciesChecked(status); });
    // These routines do not wait for the dependency check; a mark reached before it succeeds goes
    // into the waiting list.
    for (int minutes : kSessionMinutes) StartCoroutine(LogSessionTime(minutes));
}

// Stops the service's worker now, so nothing it still has in hand reaches a manager that is gone.
void FirebaseManager::OnDestroy() { _analytics.reset(); }

// The gate between waiting and sending. On failure _isReady stays false, so names are still
// collected but not sent, and no remote configuration is fetched.
void FirebaseManager::OnDependenciesChecked(AnalyticsService::DependencyStatus status) {
    if (status != AnalyticsService::DependencyStatus::Available) {
        spdlog::error("Could not resolve all analytics dependencies: {}", engine::EnumName(status));
        return;
    }
    app = _analytics->DefaultApp();
    // Must be set before the first LogStringEvent below, which would otherwise put its name on the
    // waiting list.
    _isReady = true;
    LogStringEvent("init_firebase_successfully");
    InitFirebase();
    // The list is emptied before its names are sent, and they go out in the order they arrived,
    // after the start-up event.
    for (const std::string& name : std::exchange(_listTempEventFirebase, {})) LogStringEvent(name);
}

engine::Routine FirebaseManager::LogSessionTime(int minutes) {
    // For example, 2 minutes wait 120 s and then log "session_2m".
    co_await engine::WaitForSeconds(minutes * 60.0);
    LogStringEvent("session_" + std::to_string(minutes) + "m");
}

// ---- remote configuration ------------------------------------------------------------------

void FirebaseManager::InitFirebase() {
    // Set before the first fetch, so this key has a value even if nothing arrives from the server.
    _analytics->SetDefaults({{"draw_theme", 1}});
    _analytics->SetSessionTimeoutDuration(std::chrono::minutes(30));
    FetchDataAsync();
}

void FirebaseManager::FetchRemoteData() { FetchDataAsync(); }

void FirebaseManager::FetchDataAsync() {
    spdlog::info("Retching data...");
    _analytics->FetchAsync(kNoCache, [this] { FetchComplete(); });
}

// The status decides only what is logged, plus an activation on success. Every outcome goes on to
// GetRemoteConfig, and nothing is written to the settings store until that second round has
// finished.
void FirebaseManager::FetchComplete() {
    AnalyticsService::FetchInfo info = _analytics->Info();
    switch (info.lastFetchStatus) {
    case AnalyticsService::LastFetchStatus::Success:
        _analytics->ActivateAsync([this](bool) {
            spdlog::info("Remote data loaded and ready (last fetch time {}).", TimeText(_analytics->Info().fetchTime));
        });
        break;
    case AnalyticsService::LastFetchStatus::Failure:
        // A throttled fetch logs the time until which the service refuses new ones.
        if (info.lastFetchFailureReason == AnalyticsService::FetchFailureReason::Throttled)
            spdlog::info("Fetch throttled until {}", TimeText(info.throttledEndTime));
        else if (info.lastFetchFailureReason == AnalyticsService::FetchFailureReason::Error)
            spdlog::info("Fetch failed for unknown reason");
        break;
    case AnalyticsService::LastFetchStatus::Pending:
        spdlog::info("Latest Fetch call still pending.");
        break;
    }
    GetRemoteConfig();
}

void FirebaseManager::GetRemoteConfig() {
    spdlog::info("==========> Get Remote Config");
    _analytics->FetchAsync(kNoCache, [this] {
        // Fetched values become readable only through activation, so storing waits for its answer.
        _analytics->ActivateAsync([this](bool) { StoreRemoteConfig(); });
    });
}

void FirebaseManager::StoreRemoteConfig() {
    double interval = _analytics->GetDouble(Config::FIREBASE_REMOTE_CONFIG_TIME);
    bool resume = _analytics->GetBoolean(Config::FIREBASE_REMOTE_CONFIG_RESUME);
    SettingsStore& store = SettingsStore::Get();
    // A negative wait means nothing, and one beyond an int cannot be stored: the last good value stays.
    if (interval >= 0 && interval < static_cast<double>(std::numeric_limits<int>::max())) {
        store.SetInt(Config::FIREBASE_REMOTE_CONFIG_TIME, static_cast<int>(interval));
        spdlog::info("Get RemoteConfig Success Ads Interval time: {}", interval);
    } else {
        spdlog::warn("Remote \"ads_interval\" {} ignored: not a number of seconds the ads can wait; {} kept", interval,
                     store.GetInt(Config::FIREBASE_REMOTE_CONFIG_TIME, 0));
    }
    // Stored as 1 or 0 because the resume check in AdsManager reads an integer and tests for more
    // than zero.
    store.SetInt(Config::FIREBASE_REMOTE_CONFIG_RESUME, resume ? 1 : 0);
    spdlog::info("Get RemoteConfig Success Resume ads (1 : true -- 0 : false): {}", resume ? 1 : 0);
}

// ---- events --------------------------------------------------------------------------------

void FirebaseManager::LogStringEvent(const std::string& eventName) {
    if (!_isReady) {
        _listTempEventFirebase.push_back(eventName);
        return;
    }
    _analytics->LogEvent(eventName);
    spdlog::debug("[Analytics] {}", eventName);
}

// A patient index outside the list is named as the first patient, BLUE when none is listed.
std::string FirebaseManager::GetModelName(int model) {
    const DataCenter* data = DataCenter::Instance();
    std::string name = data ? data->PatientName(model) : std::string();
    if (name.empty() && data) name = data->PatientName(0);
    return name.empty() ? std::string(engine::EnumName(Configs::CHARACTER_NAME::BLUE)) : name;
}

// Pads to three digits so that the texts sort in numeric order: 7 gives "007", 42 gives "042", and
// 100 stays "100".
std::string FirebaseManager::EventLevel(int index) {
    if (index < 10) return "00" + std::to_string(index);
    if (index < 100) return "0" + std::to_string(index);
    return std::to_string(index);
}

void FirebaseManager::LogGame_StartPlayingTime() {
    SettingsStore& store = SettingsStore::Get();
    // Read before the count is raised, so the first start logs "Start_Level_0" and leaves 1 in the
    // store for the next one.
    int n = store.GetInt(Config::START_TIME_COUNT, 0);
    store.AddInt(Config::START_TIME_COUNT, 1);
    LogStringEvent("Start_Level_" + std::to_string(n));
}

void FirebaseManager::LogGame_StartModel(int current_level) { LogStringEvent("Start_Model_" + GetModelName(current_level)); }

// Calls currentInstrumentType, which throws when it is empty, so both callers check it first. For
// the patient BLUE, the start event is "Start_Model_BLUE_" followed by the instrument's name.
std::string FirebaseManager::SmallStepEventName(const char* prefix, int model) const {
    return prefix + GetModelName(model) + "_" + std::string(engine::EnumName(currentInstrumentType()));
}

// The name holds the patient and the instrument but no step numbers, so two steps of one patient
// with the same instrument log the same event.
void FirebaseManager::LogGame_StartSmallstep(int model, int /*bigStep*/, int /*smallStep*/) {
    if (!currentInstrumentType) return;
    std::string name = SmallStepEventName("Start_Model_", model);
    spdlog::debug("{}", name);
    LogStringEvent(name);
}

void FirebaseManager::LogGame_EndSmallstep(int model, int /*bigStep*/, int /*smallStep*/) {
    if (!currentInstrumentType) return;
    std::string name = SmallStepEventName("Finish_Model_", model);
    spdlog::debug("{}", name);
    LogStringEvent(name);
}

void FirebaseManager::LogGame_EndModel(int current_level) { LogStringEvent("Finish_Model_" + GetModelName(current_level)); }

void FirebaseManager::LogGame_FinishPlayingTime() {
    // Taken before the count goes up, as for the start event, so the numbering of finishes begins
    // at 0 too.
    int n = SettingsStore::Get().GetInt(Config::FINISH_TIME_COUNT, 0);
    UserData::Instance()->AddPlayingTimeCount(1);
    LogStringEvent("Finish_Level_" + std::to_string(n));
}

void FirebaseManager::LogAd_StartEvent(int current_level, const std::string& ad_location, const std::string& ad_type) {
    _analytics->LogEvent(FirebaseEventID::AD_START, {{FirebaseParamID::CURRENT_LEVEL, std::int64_t{current_level} + 1},
                                                     {FirebaseParamID::AD_LOCATION, ad_location},
                                                     {FirebaseParamID::AD_TYPE, ad_type}});
}

void FirebaseManager::LogAd_Closeevent(int current_level, const std::string& ad_location, const std::string& ad_type,
                                       const std::string& ad_result) {
    _analytics->LogEvent(FirebaseEventID::AD_CLOSE, {{FirebaseParamID::CURRENT_LEVEL, std::int64_t{current_level}},
                                                     {FirebaseParamID::AD_LOCATION, ad_location},
                                                     {FirebaseParamID::AD_TYPE, ad_type},
                                                     {FirebaseParamID::AD_RESULT, ad_result}});
}

// Google Analytics knows this event and these parameter names as its standard ad revenue report,
// so their spelling must not change. Unlike plain names, the event goes straight to the service
// without passing the waiting list.
void FirebaseManager::LogAdImpression(const std::string& adPlatform, const std::string& adSource,
                                      const std::string& adUnitName, const std::string& adFormat, double value,
                                      const std::string& currency) {
    _analytics->LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                           {"ad_source", adSource},
                                           {"ad_unit_name", adUnitName},
                                           {"ad_format", adFormat},
                                           {"value", value},
                                           {"currency", currency}});
}

// `parameter` serves as the event's name here, while `message` forms the name of its single
// parameter. The overload below does the same with a text value.
void FirebaseManager::LogEvent(const std::string& parameter, const std::string& message, int value) {
    std::string parameterName = message + "empty";
    _analytics->LogEvent(parameter, {{parameterName, std::int64_t{value}}});
    spdlog::debug("-------------{}---{}---{}", parameter, parameterName, value);
}

void FirebaseManager::LogEvent(const std::string& parameter, const std::string& message, const std::string& value) {
    _analytics->LogEvent(parameter, {{message + "empty", value}});
}
