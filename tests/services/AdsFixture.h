#pragma once
// The ad policy, the ad wrapper and the analytics manager on one object, as in the game scene, on
// the local ad and attribution services writing to this test's data folder. A test sets the ad
// service's `config` before Start().
#include <string>

#include "ServiceFixture.h"
#include "sdk/ads/LocalAdService.h"

class AdsManager;
class ApplovinManager;
namespace sdk {
class AdCard;
}

class AdsFixture : public ServiceFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the managers with the first-start settings, waits for the remote ones, and starts the
    // ads as consent would;
    // returns once an interstitial and a rewarded ad have loaded (or failed, when none fill).
    void Start(bool waitForAds = true);
    // The advertisement on screen, if any.
    sdk::AdCard* Card() const;
    // Steps frames of real time only, as the game stands still under a card.
    void RealSeconds(double seconds);
    // Closes the card on screen through its close button, as a parent's tap does.
    void CloseCard();
    std::vector<nlohmann::json> AttributionEvents() const;
    int AttributionCount(const std::string& name) const;

    sdk::LocalAdService::Config config{.loadDelaySeconds = 0};
    AdsManager* policy = nullptr;
    ApplovinManager* wrapper = nullptr;
};
