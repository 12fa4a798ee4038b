#pragma once
// The analytics and remote-configuration service as the game's gateway sees it. Asynchronous calls
// complete on the main thread, during a later frame.
#include <chrono>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/EnumNames.h"

namespace sdk {

class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { None, Throttled, Error };

    // The last fetch as the service reports it; a fetch still running makes the status Pending.
    struct FetchInfo {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
        std::chrono::system_clock::time_point fetchTime;         // of the last successful fetch
        std::chrono::system_clock::time_point throttledEndTime;  // when the reason is Throttled
    };
    struct App {
        std::string name;
    };
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    virtual ~AnalyticsService() = default;

    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    // The application handle; valid once the dependencies were reported available.
    virtual App DefaultApp() const = 0;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::seconds timeout) = 0;

    // Values read for keys that no activated fetch defines; a JSON object of numbers and booleans.
    virtual void SetDefaults(const nlohmann::json& defaults) = 0;
    // A successful fetch younger than `cacheExpiration` is reused instead of asking the server.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) = 0;
    // Makes the last fetched values the ones read; `done` is told whether anything new was taken.
    virtual void ActivateAsync(std::function<void(bool activated)> done) = 0;
    // A key that holds no number reads as 0; a boolean is true for true or the number 1.
    virtual double GetDouble(std::string_view key) const = 0;
    virtual bool GetBoolean(std::string_view key) const = 0;
    virtual FetchInfo Info() const = 0;
};

}  // namespace sdk

ENUM_NAMES(sdk::AnalyticsService::DependencyStatus, "Available", "UnavailableMissing", "UnavailableOther");
