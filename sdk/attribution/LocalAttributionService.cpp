/*
 * Turns each event and each revenue report into one JSON object and appends it to an event log as
 * text. SendEvent and LogAdRevenue differ only in the object they build.
 */
#include "sdk/attribution/LocalAttributionService.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>


namespace sdk {

// An empty data folder stays an empty path: joined with the file name it would become a relative
// path into the working directory.
LocalAttributionService::LocalAttributionService(const std::filesystem::path& dataDir)
    : events_(dataDir.empty() ? std::filesystem::path() : dataDir / kEventFile, "Attribution events") {}

void LocalAttributionService::SetHost(const std::string& prefix, const std::string& hostName) {
    spdlog::debug("Attribution host: '{}' '{}'", prefix, hostName);
}

void LocalAttributionService::SendEvent(const std::string& name, const Parameters& parameters) {
    Append(nlohmann::ordered_json{{"name", name}, {"params", parameters}});
}

void LocalAttributionService::LogAdRevenue(const std::string& network, MediationNetwork networkType, double revenue,
                                           const std::string& currency, const Parameters& parameters) {
    Append(nlohmann::ordered_json{{"name", "ad_revenue"},
            {"network", network},
            {"network_type", engine::EnumName(networkType)},
            {"revenue", revenue},
            {"currency", currency},
            {"params", parameters}});
}

void LocalAttributionService::Append(const nlohmann::ordered_json& line) {
    // Without an indent, dump() escapes line breaks inside text, which keeps one object per line.
    events_.Append(line.dump());
}

}  // namespace sdk
