#pragma once
// The attribution service on this machine: every event and revenue report is appended, one JSON
// object per line, to attribution.jsonl in the data folder: {"name": ..., "params": {...}} for an
// event, {"name": "ad_revenue", "network": ..., "network_type": ..., "revenue": ..., "currency": ...,
// "params": {...}} for revenue. Without a data folder nothing is kept.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "sdk/EventLog.h"
#include "sdk/attribution/AttributionService.h"

namespace sdk {

class LocalAttributionService final : public AttributionService {
public:
    static constexpr const char* kEventFile = "attribution.jsonl";

    explicit LocalAttributionService(const std::filesystem::path& dataDir);

    void SetHost(const std::string& prefix, const std::string& hostName) override;
    void SendEvent(const std::string& name, const Parameters& parameters) override;
    void LogAdRevenue(const std::string& network, MediationNetwork networkType, double revenue,
                      const std::string& currency, const Parameters& parameters) override;

private:
    // In the order the fields were given.
    void Append(const nlohmann::ordered_json& line);

    EventLog events_;
};

}  // namespace sdk
