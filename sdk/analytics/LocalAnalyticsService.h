#pragma once
// The analytics service on this machine. Events are appended, one JSON object per line
// ({"name": ..., "params": {...}, "t": seconds since start-up}), to analytics.jsonl in the data folder. The remote configuration
// is served from remote_config.json in the data folder, over the values the server ships with
// ("ads_interval" 25, "resume_ads" true). The dependency check and fetches answer from a worker thread
// after a short delay, like a network call.
#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "sdk/BackgroundWorker.h"
#include "sdk/EventLog.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/analytics/AnalyticsService.h"

namespace sdk {

class LocalAnalyticsService final : public AnalyticsService {
public:
    struct Settings {
        std::filesystem::path dataDir;
        std::chrono::milliseconds delay{200};
        // What the dependency check reports; anything but Available makes it fail.
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        // Fetches this soon after the last successful one are refused as throttled; 0: never.
        std::chrono::seconds throttleWindow{0};
        // Seconds since start-up for each event's "t" (the game's real time, frames / 60 headless);
        // none: the lines carry no "t".
        std::function<double()> clock;
    };

    LocalAnalyticsService(MainThreadQueue& queue, Settings settings);

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    App DefaultApp() const override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void SetSessionTimeoutDuration(std::chrono::seconds timeout) override;
    void SetDefaults(const nlohmann::json& defaults) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) override;
    void ActivateAsync(std::function<void(bool activated)> done) override;
    double GetDouble(std::string_view key) const override;
    bool GetBoolean(std::string_view key) const override;
    FetchInfo Info() const override;

    static constexpr const char* kEventFile = "analytics.jsonl";
    static constexpr const char* kRemoteConfigFile = "remote_config.json";

private:
    struct ServerAnswer {
        nlohmann::json values;
        std::string error;  // empty when the values are good
    };
    // Runs on the worker thread.
    static ServerAnswer AskServer(const std::filesystem::path& file);
    void OnFetched(const ServerAnswer& answer);
    const nlohmann::json* Find(std::string_view key) const;

    Settings settings_;
    EventLog events_;
    nlohmann::json defaults_ = nlohmann::json::object();
    nlohmann::json fetched_;
    bool fetchedIsNew_ = false;
    // An install that never reached the server reads what the server ships with.
    nlohmann::json active_;
    FetchInfo info_;
    bool everFetched_ = false;
    int fetchesRunning_ = 0;
    BackgroundWorker worker_;  // last: it stops before the state its completions use goes
};

}  // namespace sdk
