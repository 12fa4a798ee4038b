// The consent flow on the local consent service: a grown-up answers the consent card behind a sum,
// the answer is kept, a refusal keeps the ads off, a failed update still lets the game and its ads
// run (not personalised), and the game stands still while the card is up.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "ServiceFixture.h"
#include "engine/tween/GamePause.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/services/ApplovinManager.h"
#include "game/services/UMPManager.h"
#include "sdk/DataFile.h"
#include "sdk/ads/LocalAdService.h"
#include "sdk/consent/ConsentCard.h"
#include "sdk/consent/LocalConsentService.h"

using sdk::LocalConsentService;

namespace {
struct ConsentTest : ServiceFixture {
    void SetUp() override {
        ServiceFixture::SetUp();
        UMPManager::serviceFactory = [this](engine::World& w) {
            return std::make_unique<LocalConsentService>(w, dir, LocalConsentService::Config::Read(dir / LocalConsentService::kConfigFile));
        };
    }
    void TearDown() override {
        ServiceFixture::TearDown();
        UMPManager::serviceFactory = {};
    }
    void WriteConfig(const std::string& text) const { std::ofstream(dir / LocalConsentService::kConfigFile) << text; }
    // Starts the flow as the UI manager does; `adsStarted` tells whether it let the ads start.
    UMPManager* Begin() {
        adsStarted = false;
        UMPManager* consent = world->CreateGameObject("UMPManager")->AddComponent<UMPManager>();
        consent->InitUMP([this] { adsStarted = true; });
        return consent;
    }
    sdk::ConsentCard* Card() const { return world->FindObjectOfType<sdk::ConsentCard>(); }
    // Starts the ad service as the game does once consent is settled; it logs the flags it hears.
    void StartAds() const {
        ApplovinManager::serviceFactory = [](engine::World& w) { return std::make_unique<sdk::LocalAdService>(w, sdk::LocalAdService::Config{}); };
        world->CreateGameObject("Ads")->AddComponent<ApplovinManager>()->InitializeAppLovin();
        ApplovinManager::serviceFactory = {};
    }
    void Tap(const std::string& path) const {
        engine::Transform* t = Card()->transform().Find(path);
        ASSERT_TRUE(t && t->gameObject().activeInHierarchy()) << path;
        t->gameObject().GetComponent<engine::Button>()->Click();
    }
    // Types `answer`, or the right sum when it is empty.
    void Type(std::string answer = "") const {
        if (answer.empty()) {
            int a = 0, b = 0;
            std::sscanf(Card()->transform().Find("Check/Question")->gameObject().GetComponent<engine::Text>()->text().c_str(), "%d + %d", &a, &b);
            answer = std::to_string(a + b);
        }
        for (char digit : answer) Tap(std::string("Check/Digit") + digit);
    }
    bool adsStarted = false;
};
}  // namespace

TEST_F(ConsentTest, AGrownUpAnswersBehindASumAndTheAnswerIsKeptForLaterStarts) {
    const struct {
        bool agrees;
        bool adsStart;
    } rows[] = {{true, true}, {false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.agrees ? "agrees" : "refuses");
        FreshInstall();
        UMPManager* consent = Begin();
        ASSERT_TRUE(StepUntil([&] { return Card() != nullptr; }));
        Type("00");  // a child's wrong answer asks a new sum
        EXPECT_FALSE(Card()->checkPassed());
        Type();
        ASSERT_TRUE(Card()->checkPassed());
        Tap(row.agrees ? "Consent/Agree" : "Consent/Refuse");
        EXPECT_EQ(Card(), nullptr);
        // The flow ends with the game running again, the ads started or not.
        ASSERT_TRUE(StepUntil([&] { return !world->System<engine::GamePause>().paused(); }));
        EXPECT_EQ(adsStarted, row.adsStart);
        EXPECT_EQ(consent->HasUserConsent(), row.agrees);
        // What the services heard: the player may be a child, and the grown-up's answer.
        EXPECT_EQ(log.Count("Consent information requested: tag for under age of consent true"), 1u) << log.Dump();
        StartAds();
        EXPECT_TRUE(log.Contains(std::string("user consent ") + (row.agrees ? "true" : "false") +
                                 ", age-restricted user true, do not sell false")) << log.Dump();

        // The next start asks nothing and decides the same at once.
        world->Destroy(&consent->gameObject());
        consent = Begin();
        bool everPaused = false;
        StepUntil([&] {
            everPaused = everPaused || world->System<engine::GamePause>().paused();
            return adsStarted || log.Contains("advertising stays off");
        });
        EXPECT_FALSE(everPaused) << "paused and resumed within the frame";
        EXPECT_EQ(Card(), nullptr);
        EXPECT_EQ(adsStarted, row.adsStart);
        EXPECT_EQ(consent->HasUserConsent(), row.agrees);
    }
}

TEST_F(ConsentTest, TheGameAndItsTweensStandStillWhileTheCardIsUp) {
    UMPManager* consent = Begin();
    ASSERT_TRUE(StepUntil([&] { return Card() != nullptr; }));
    float value = 0;
    world->System<engine::TweenManager>().To<float>(nullptr, [&] { return value; }, [&](float v) { value = v; }, 1, 1);
    double time = world->time().time;
    for (int i = 0; i < 60; ++i) world->Step(1.0f / 60);
    EXPECT_EQ(world->time().time, time);
    EXPECT_EQ(value, 0);
    Type();
    Tap("Consent/Agree");
    ASSERT_TRUE(StepUntil([&] { return adsStarted; }));
    for (int i = 0; i < 30; ++i) world->Step(1.0f / 60);
    EXPECT_GT(world->time().time, time);
    EXPECT_GT(value, 0);
    EXPECT_TRUE(consent->HasUserConsent());
}

TEST_F(ConsentTest, WithoutAFormOrWithAFailedUpdateTheAdsStartAndAFailureMakesThemNotPersonalised) {
    const struct {
        const char* config;
        bool consent;
    } rows[] = {{R"({"needs_consent": false})", false}, {R"({"update_fails": true})", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.config);
        FreshInstall();
        WriteConfig(row.config);
        // An earlier "agree" does not count for a flow that failed.
        sdk::DataFile::Write(dir / LocalConsentService::kAnswerFile, {{"answer", "agreed"}});
        UMPManager* consent = Begin();
        bool everPaused = false;
        ASSERT_TRUE(StepUntil([&] {
            everPaused = everPaused || world->System<engine::GamePause>().paused();
            return adsStarted;
        }));
        EXPECT_FALSE(everPaused);
        EXPECT_EQ(Card(), nullptr);
        bool failed = std::string(row.config).find("update_fails") != std::string::npos;
        EXPECT_EQ(consent->HasUserConsent(), !failed) << "no form needed: the kept answer holds";

        // The ad service hears the consent as given, and that the player may be a child.
        StartAds();
        EXPECT_TRUE(log.Contains(std::string("user consent ") + (failed ? "false" : "true") + ", age-restricted user true, do not sell false"))
            << log.Dump();
    }
}

TEST_F(ConsentTest, ADamagedOrOddSettingsFileGivesOneLogLineAndTheDefaults) {
    const char* files[] = {"not json", "[1, 2]", R"({"needs_consent": "no"})"};
    for (const char* text : files) {
        SCOPED_TRACE(text);
        FreshInstall();
        WriteConfig(text);
        LocalConsentService::Config config = LocalConsentService::Config::Read(dir / LocalConsentService::kConfigFile);
        EXPECT_TRUE(config.needsConsent);
        EXPECT_FALSE(config.updateFails);
        EXPECT_EQ(log.Count(LocalConsentService::kConfigFile), 1u) << log.Dump();
    }
}

TEST(AdsConfigTest, ADamagedOrOddSettingsFileGivesOneLogLineAndTheDefaults) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("ads_config_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path file = dir / sdk::LocalAdService::kConfigFile;
    const char* texts[] = {"{\"fill_rate\": 0.25, \"load_delay_s\": 2, \"load_failures\": 3, \"display_failure\": true}",
                           "not json", "{\"fill_rate\": 1.5}", "{\"load_failures\": -1}", "{\"display_failure\": 1}", ""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        LogCapture log;
        fs::remove_all(file);
        if (*text) std::ofstream(file) << text;
        else fs::create_directory(file);  // not a regular file
        sdk::LocalAdService::Config config = sdk::LocalAdService::Config::Read(file);
        bool good = text == texts[0];
        EXPECT_EQ(config.fillRate, good ? 0.25 : 1.0);
        EXPECT_EQ(config.loadDelaySeconds, good ? 2 : 0.5);
        EXPECT_EQ(config.loadFailures, good ? 3 : 0);
        EXPECT_EQ(config.displayFailure, good);
        EXPECT_EQ(log.Count(sdk::LocalAdService::kConfigFile), good ? 0u : 1u) << log.Dump();
    }
    fs::remove_all(dir);
}
