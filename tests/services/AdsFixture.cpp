/*
 * Runs the ad managers on local services, with factories that hand each manager its service when
 * it asks for one. A test changes `config` after SetUp() and before Start(), which builds the
 * managers, waits for the remote settings and only then starts the ads. The remaining helpers step
 * frames, close the card and read back the attribution events written to the data folder.
 */
#include "AdsFixture.h"

#include <fstream>

#include "engine/data/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/frame/Configs.h"
#include "game/services/AdsManager.h"
#include "game/services/ApplovinManager.h"
#include "game/services/FirebaseManager.h"
#include "sdk/ads/AdCard.h"
#include "sdk/attribution/LocalAttributionService.h"

void AdsFixture::SetUp() {
    ServiceFixture::SetUp();
    ApplovinManager::serviceFactory = [this](engine::World& w) { return std::make_unique<sdk::LocalAdService>(w, config); };
    AdsManager::serviceFactory = [this] { return std::make_unique<sdk::LocalAttributionService>(dir); };
    FirebaseManager::serviceFactory = [this](sdk::MainThreadQueue& queue) {
        return std::make_unique<sdk::LocalAnalyticsService>(queue, settings);
    };
}

// The factories outlive the test and capture `this`, so they are emptied before the fixture goes
// away.
void AdsFixture::TearDown() {
    ServiceFixture::TearDown();
    ApplovinManager::serviceFactory = {};
    AdsManager::serviceFactory = {};
    FirebaseManager::serviceFactory = {};
}

void AdsFixture::Start(bool waitForAds) {
    engine::GameObject* ads = world->CreateGameObject("AdsManager");
    policy = ads->AddComponent<AdsManager>();
    // Past a fresh install's quiet start: the test of that rule sets its own clock.
    policy->_timeSinceStart = AdsManager::kFreshInstallQuietSeconds;
    wrapper = ads->AddComponent<ApplovinManager>();
    // These names come back in the revenue reports, where tests compare them.
    wrapper->MAX_BannerAdUnitId = "banner";
    wrapper->MAX_InterstitialAdUnitId = "interstitial";
    wrapper->MAX_RewardedAdUnitId = "rewarded";
    ads->AddComponent<FirebaseManager>();
    world->Step(1.0f / 60);
    // The remote values are in: from now on the settings a test writes stay.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Get RemoteConfig Success Resume ads"); }));
    wrapper->InitializeAppLovin();
    if (!waitForAds) return;
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Interstitial Ad loaded") && wrapper->MAX_RewardedAdLoaded; }));
}

sdk::AdCard* AdsFixture::Card() const { return world->FindObjectOfType<sdk::AdCard>(); }

void AdsFixture::RealSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 2.9 s is 174 frames even if the product falls
    // slightly short.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world->Step(1.0f / 60);
}

void AdsFixture::CloseCard() {
    sdk::AdCard* card = Card();
    ASSERT_TRUE(card && card->closable());
    card->transform().Find("Close")->gameObject().GetComponent<engine::Button>()->Click();
}

std::vector<nlohmann::json> AdsFixture::AttributionEvents() const {
    std::vector<nlohmann::json> events;
    // A file that does not exist yet gives an empty list; a line that is not JSON throws.
    std::ifstream in(dir / sdk::LocalAttributionService::kEventFile);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

int AdsFixture::AttributionCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : AttributionEvents()) n += e["name"] == name;
    return n;
}
