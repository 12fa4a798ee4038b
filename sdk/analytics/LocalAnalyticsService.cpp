/*
 * Writes each event as a line of JSON and serves configuration values that pass through two
 * stages. A fetch reads a file on the worker thread, and OnFetched keeps the result in fetched_ on
 * the main thread. ActivateAsync then copies it to active_, which the getters search before
 * defaults_. New values can therefore be read only after both a fetch and an activation have
 * completed.
 */
#include "sdk/analytics/LocalAnalyticsService.h"

#include <cmath>
#include <spdlog/spdlog.h>

#include "engine/data/Resources.h"
#include "sdk/DataFile.h"

namespace sdk {

namespace {
// These form the base of active_ from the start and of every successful fetch, so values given to
// SetDefaults show through only for other keys.
const nlohmann::json& ShippedValues() {
    static const nlohmann::json values = {{"ads_interval", 25}, {"resume_ads", true}};
    return values;
}

// A switch may come as a boolean or as the number 0 or 1.
bool IsSwitch(const nlohmann::json& value) { return value.is_boolean() || (value.is_number() && (value == 0 || value == 1)); }

// Empty when `values` is an object of numbers and booleans with the known keys of the right kind.
std::string CheckValues(const nlohmann::json& values) {
    if (!values.is_object()) return "not a JSON object";
    for (const auto& [key, value] : values.items()) {
        if (key == "ads_interval" && !value.is_number()) return "\"ads_interval\" is not a number";
        if (key == "resume_ads" && !IsSwitch(value)) return "\"resume_ads\" is neither a boolean nor 0 or 1";
        // Unknown keys pass as long as they hold a number or a boolean.
        if (!value.is_number() && !value.is_boolean()) return "\"" + key + "\" is neither a number nor a boolean";
    }
    return {};
}
}  // namespace

LocalAnalyticsService::LocalAnalyticsService(MainThreadQueue& queue, Settings settings)
    : settings_(std::move(settings)),
      // Without a data folder (a bare world in a test) there is nowhere to keep events.
      events_(settings_.dataDir.empty() ? std::filesystem::path() : settings_.dataDir / kEventFile, "Analytics events"),
      active_(ShippedValues()),
      worker_(queue) {}

void LocalAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    worker_.Run(settings_.delay, [status = settings_.dependencyStatus, done = std::move(done)] {
        return [status, done] { done(status); };
    });
}

AnalyticsService::App LocalAnalyticsService::DefaultApp() const { return {"[DEFAULT]"}; }

void LocalAnalyticsService::LogEvent(std::string_view name) { LogEvent(name, {}); }

void LocalAnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    // Parameters keep the order they were given in.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Visiting keeps the stored type: the integer 3 is written as 3, the double as 3.0. A repeated
    // name overwrites the earlier value.
    for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line{{"name", name}, {"params", params}};
    // 12.34567 becomes 12.346; without a clock the event has no "t".
    if (settings_.clock) line["t"] = std::round(settings_.clock() * 1000) / 1000;  // to the millisecond
    events_.Append(line.dump());
}

void LocalAnalyticsService::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
    spdlog::debug("Analytics session time-out: {} s", timeout.count());
}

void LocalAnalyticsService::SetDefaults(const nlohmann::json& defaults) { defaults_ = defaults; }

void LocalAnalyticsService::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) {
    // Counted at the call and taken back in each completion, so Info reports Pending until the
    // last of several overlapping fetches is done.
    ++fetchesRunning_;
    auto now = std::chrono::system_clock::now();
    auto sinceLast = now - info_.fetchTime;
    // The cache is tested before the throttle. If the last success was 60 s ago, an expiration of
    // 100 s reuses it, while an expiration of 0 with a throttle window of 300 s is refused for
    // another 240 s.
    if (everFetched_ && sinceLast < cacheExpiration) {
        worker_.Run(std::chrono::milliseconds(0), [this, done = std::move(done)] {
            return [this, done] {
                --fetchesRunning_;
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.lastFetchFailureReason = FetchFailureReason::None;
                done();
            };
        });
    } else if (everFetched_ && sinceLast < settings_.throttleWindow) {
        // Measured from the last successful fetch; failed and refused ones do not extend the
        // window.
        auto end = info_.fetchTime + settings_.throttleWindow;
        worker_.Run(settings_.delay, [this, end, done = std::move(done)] {
            return [this, end, done] {
                --fetchesRunning_;
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Throttled;
                info_.throttledEndTime = end;
                done();
            };
        });
    } else {
        std::filesystem::path file = settings_.dataDir.empty() ? std::filesystem::path{} : settings_.dataDir / kRemoteConfigFile;
        worker_.Run(settings_.delay, [this, file, done = std::move(done)] {
            // AskServer runs while this completion is being built, so the file is read on the
            // worker thread and only the finished answer reaches the main thread.
            return [this, answer = AskServer(file), done] {
                --fetchesRunning_;
                OnFetched(answer);
                done();
            };
        });
    }
}

// Lays the file's values over the shipped ones: {"ads_interval": 40} gives 40 and leaves
// resume_ads true. A missing file counts as success with the shipped values, while an unreadable
// or invalid one returns an error and no values.
LocalAnalyticsService::ServerAnswer LocalAnalyticsService::AskServer(const std::filesystem::path& file) {
    ServerAnswer answer{ShippedValues(), {}};
    if (file.empty() || !std::filesystem::exists(file)) return answer;
    std::string text, why;
    if (!engine::ReadTextFile(file, text, &why)) return {{}, file.string() + ": cannot be read (" + why + ")"};
    // The last argument turns exceptions off; a syntax error comes back as a discarded value
    // instead.
    nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    if (values.is_discarded()) return {{}, file.string() + ": not valid JSON"};
    if (std::string why = CheckValues(values); !why.empty()) return {{}, file.string() + ": " + why};
    answer.values.update(values);
    return answer;
}

void LocalAnalyticsService::OnFetched(const ServerAnswer& answer) {
    // A failure leaves fetched_ and fetchTime alone, so an earlier result can still be activated.
    if (!answer.error.empty()) {
        spdlog::warn("Remote configuration fetch failed: {}", answer.error);
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return;
    }
    fetched_ = answer.values;
    fetchedIsNew_ = true;
    everFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    info_.fetchTime = std::chrono::system_clock::now();
}

void LocalAnalyticsService::ActivateAsync(std::function<void(bool activated)> done) {
    worker_.Run(std::chrono::milliseconds(0), [this, done = std::move(done)] {
        return [this, done] {
            // Reads and clears the flag in one step, so activating twice after one fetch reports
            // true, then false. A fetch that brought identical values still counts as new.
            bool activated = std::exchange(fetchedIsNew_, false);
            if (activated) active_ = fetched_;
            done(activated);
        };
    });
}

// The first source that has the key decides, even if its value has the wrong type for the getter.
// The pointer leads into the source itself, so it must be used before that source is replaced.
const nlohmann::json* LocalAnalyticsService::Find(std::string_view key) const {
    for (const nlohmann::json* source : {&active_, &defaults_}) {
        auto it = source->find(key);
        if (it != source->end()) return &*it;
    }
    return nullptr;
}

double LocalAnalyticsService::GetDouble(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_number() ? value->get<double>() : 0.0;
}

bool LocalAnalyticsService::GetBoolean(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    // Only exactly 1 is true; 2 reads as false.
    return value->is_number() && *value == 1;
}

AnalyticsService::FetchInfo LocalAnalyticsService::Info() const {
    FetchInfo info = info_;
    // Changes the copy only, so the stored outcome shows again once no fetch is running.
    if (fetchesRunning_ > 0) info.lastFetchStatus = LastFetchStatus::Pending;
    return info;
}

}  // namespace sdk
