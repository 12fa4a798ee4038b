#pragma once
// The install-attribution service as the game's ad policy sees it: named events with text
// parameters, and the revenue of each paid ad impression.
#include <map>
#include <string>

#include "engine/data/EnumNames.h"

namespace sdk {

class AttributionService {
public:
    // The mediation platforms the service tells apart in revenue reports.
    enum class MediationNetwork { ApplovinMax, GoogleAdMob, IronSource, Custom };
    using Parameters = std::map<std::string, std::string>;

    virtual ~AttributionService() = default;

    // Where reports go: a host prefix (empty for the default) and the service's host name.
    virtual void SetHost(const std::string& prefix, const std::string& hostName) = 0;
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void LogAdRevenue(const std::string& network, MediationNetwork networkType, double revenue,
                              const std::string& currency, const Parameters& parameters) = 0;
};

}  // namespace sdk

ENUM_NAMES(sdk::AttributionService::MediationNetwork, "ApplovinMax", "GoogleAdMob", "IronSource", "Custom");
