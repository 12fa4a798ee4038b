/*
 * Runs FirebaseManager over a local analytics service and compares the settings store, the events
 * sent and the log lines with expected values. The fixture sets the service factory before a
 * manager exists, so a test changes `settings` before Create(). Answers arrive in later frames, so
 * the tests step the world until a flag or a log line shows that the work is done, and only then
 * read the store. Tests that loop over cases call FreshInstall() first, as the store and the log
 * counts would otherwise carry over.
 */
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/data/SettingsStore.h"
#include "engine/data/Resources.h"
#include "game/frame/DataCenter.h"
#include "game/frame/UserData.h"
#include "game/services/FirebaseManager.h"

using engine::SettingsStore;
using sdk::AnalyticsService;

namespace {
// Start of the line logged once a fetch has ended and its values are stored, after a failed fetch
// too. The stored switch follows it in the same line, so counting this prefix counts finished
// fetches.
constexpr const char* kValuesStored = "Get RemoteConfig Success Resume ads";

struct FirebaseManagerTest : ServiceFixture {
    SettingsStore& store = SettingsStore::Get();

    void SetUp() override {
        ServiceFixture::SetUp();
        // The lambda holds `this` and reads `settings` only when it is called, so a test may still
        // change them between SetUp and Create().
        FirebaseManager::serviceFactory = [this](sdk::MainThreadQueue& queue) {
            return std::make_unique<sdk::LocalAnalyticsService>(queue, settings);
        };
    }
    void TearDown() override {
        ServiceFixture::TearDown();
        // Both hooks are static and outlive the fixture. Left set, the factory would keep a
        // pointer to a destroyed fixture, and one test's instrument would reach the next.
        FirebaseManager::serviceFactory = {};
        FirebaseManager::currentInstrumentType = {};
    }
    // The manager is not ready on return: the dependency check answers only once the world is
    // stepped.
    FirebaseManager* Create() { return world->CreateGameObject("Firebase")->AddComponent<FirebaseManager>(); }
    // The game scene's patients, named by their shipped prefabs.
    DataCenter* ListTheFivePatients() {
        engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
        DataCenter* data = DataCenter::Instance();
        // The order is the model number: 0 is Blue, 2 is Pink and 4 is Yellow. Event names and the
        // fallback to the first patient depend on it.
        for (const char* path : {"Patients/Blue", "Patients/Green", "Patients/Pink", "Patients/Orange", "Patients/Yellow"})
            data->_listCharacters.push_back(engine::Resources::Get().Load<engine::Prefab>(path));
        return data;
    }
    FirebaseManager* CreateReady() {
        FirebaseManager* manager = Create();
        // EXPECT and not ASSERT, since an ASSERT needs a function that returns void. After a
        // timeout the test fails but still gets the manager, not yet ready.
        EXPECT_TRUE(StepUntil([&] { return manager->_isReady; }));
        return manager;
    }
    // Waits for the remote values to be stored for the `n`th time in this test.
    bool WaitForStoredValues(size_t n = 1) {
        // `n` counts from the start of the log and not from this call: after one finished fetch,
        // waiting for 1 again would return at once, so a second fetch needs 2.
        return StepUntil([&] { return log.Count(kValuesStored) >= n; });
    }
};
}  // namespace

TEST_F(FirebaseManagerTest, FirstStartDefaultsAreWrittenOnlyWhenAbsent) {
    const char* keys[] = {Config::FIREBASE_REMOTE_CONFIG_TIME, Config::FIREBASE_REMOTE_CONFIG_RESUME,
                          Config::START_TIME_COUNT, Config::FINISH_TIME_COUNT};
    // Two keys exist beforehand and two do not. The 0 matters: a check by value instead of by
    // presence would take it for a missing key.
    store.SetInt(Config::FIREBASE_REMOTE_CONFIG_RESUME, 0);
    store.SetInt(Config::FINISH_TIME_COUNT, 7);
    FirebaseManager* manager = Create();

    // In the order of `keys`: 25 and 0 are written for the absent interval and start count, while
    // the stored 0 and 7 stay. No frame is stepped, so the defaults are written during creation.
    const int expected[] = {25, 0, 0, 7};
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_TRUE(store.HasKey(keys[i])) << keys[i];
        // The -1 tells a missing key from a stored 0.
        EXPECT_EQ(store.GetInt(keys[i], -1), expected[i]) << keys[i];
    }
    EXPECT_EQ(FirebaseManager::Instance.get(), manager);
    EXPECT_EQ(UserData::Instance()->PlayingTimeCount(), 7);
    // A second manager does not take over Instance from the first.
    Create();
    EXPECT_EQ(FirebaseManager::Instance.get(), manager);
}

TEST_F(FirebaseManagerTest, EventsLoggedBeforeReadyAreSentAfterInitInLoggingOrder) {
    FirebaseManager::currentInstrumentType = [] { return Configs::INSTRUMENT_TYPE::TOOTH_BRUSH; };
    ListTheFivePatients();
    FirebaseManager* manager = Create();
    manager->LogGame_StartPlayingTime();
    manager->LogGame_StartModel(2);
    manager->LogGame_StartSmallstep(2, 0, 0);
    manager->LogGame_EndSmallstep(2, 0, 0);
    // The four events so far wait in the queue, as the dependency check has not answered yet.
    EXPECT_TRUE(EventNames().empty());

    ASSERT_TRUE(StepUntil([&] { return manager->_isReady; }));
    manager->LogGame_EndModel(2);
    manager->LogGame_FinishPlayingTime();

    // The init event goes out ahead of the four queued ones, and the last two are sent directly.
    // The level names carry 0 although both counts end at 1, so they use the count from before
    // this play.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"init_firebase_successfully", "Start_Level_0", "Start_Model_PINK",
                                                      "Start_Model_PINK_TOOTH_BRUSH", "Finish_Model_PINK_TOOTH_BRUSH",
                                                      "Finish_Model_PINK", "Finish_Level_0"}));
    EXPECT_TRUE(manager->_listTempEventFirebase.empty());
    EXPECT_TRUE(manager->app.has_value());
    EXPECT_EQ(store.GetInt(Config::START_TIME_COUNT), 1);
    EXPECT_EQ(UserData::Instance()->PlayingTimeCount(), 1);
}

// A patient's name comes from its prefab; the five first ones keep the names their events always had.
TEST_F(FirebaseManagerTest, ModelNamesComeFromThePatientPrefabsAndFallBackToTheFirst) {
    EXPECT_EQ(FirebaseManager::GetModelName(0), "BLUE") << "no patient listed";
    DataCenter* data = ListTheFivePatients();
    // 5 and -1 lie outside the list of five and give the first patient.
    const std::pair<int, const char*> cases[] = {{0, "BLUE"},   {1, "GREEN"}, {2, "PINK"}, {3, "ORANGE"},
                                                 {4, "YELLOW"}, {5, "BLUE"},  {-1, "BLUE"}};
    for (auto [model, name] : cases) EXPECT_EQ(FirebaseManager::GetModelName(model), name) << model;
    // Ties the prefab names to the enum: CHARACTER_NAME must keep the same order as the list.
    for (int model = 0; model < 5; ++model)
        EXPECT_EQ(FirebaseManager::GetModelName(model), engine::EnumName(static_cast<Configs::CHARACTER_NAME>(model)));
    // Without Blue four patients remain, at 0 to 3, so 4 is now past the end. GREEN shows that the
    // fallback is whoever is listed first, not a fixed name.
    data->_listCharacters.erase(data->_listCharacters.begin());
    EXPECT_EQ(FirebaseManager::GetModelName(4), "GREEN") << "past the end: the first patient listed";
}

TEST_F(FirebaseManagerTest, EventLevelIsThreeDigitsBelowAThousand) {
    // Padding only adds zeros: 9 becomes "009", while 1234 keeps all four digits.
    const std::pair<int, const char*> cases[] = {{0, "000"}, {9, "009"}, {10, "010"}, {42, "042"}, {99, "099"},
                                                 {100, "100"}, {1234, "1234"}};
    for (auto [index, text] : cases) EXPECT_EQ(FirebaseManager::EventLevel(index), text) << index;
}

TEST_F(FirebaseManagerTest, RemoteValuesReachTheSettingsStore) {
    struct Case {
        const char* file;  // null: no file
        int interval;
        int resume;
        const char* intervalLog;
    };
    // The stored interval is cut to a whole number, not rounded, so 30.9 gives 30 while the log
    // keeps 30.9. A value the file leaves out comes from the service: 25 for the interval, 1 for
    // the switch.
    const Case cases[] = {
        {R"({"ads_interval": 30.9, "resume_ads": false})", 30, 0, "Ads Interval time: 30.9"},
        {R"({"ads_interval": 12})", 12, 1, "Ads Interval time: 12"},
        {nullptr, 25, 1, "Ads Interval time: 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // The case without a file depends on this: the config of the case before would otherwise
        // still answer with 12.
        FreshInstall();
        if (c.file) WriteRemoteConfig(c.file);
        Create();
        ASSERT_TRUE(WaitForStoredValues());
        EXPECT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_TIME, -1), c.interval);
        EXPECT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_RESUME, -1), c.resume);
        EXPECT_TRUE(log.Contains(c.intervalLog)) << log.Dump();
        EXPECT_TRUE(log.Contains(std::string(kValuesStored) + " (1 : true -- 0 : false): " + std::to_string(c.resume)));
        EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time ")) << log.Dump();
    }
}

TEST_F(FirebaseManagerTest, AMalformedRemoteConfigIsAFailedFetchThatKeepsTheValues) {
    // In turn: JSON that breaks off, text where a number belongs, text where a switch belongs, and
    // valid JSON that is not an object.
    const char* malformed[] = {R"({"ads_interval": 40,)", R"({"ads_interval": "40"})", R"({"resume_ads": "yes"})", "null"};
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        FreshInstall();
        // A good fetch first stores 40 and 0. Both differ from the 25 and 1 of a fresh install, so
        // kept values can be told from reset ones.
        WriteRemoteConfig(R"({"ads_interval": 40, "resume_ads": false})");
        FirebaseManager* manager = Create();
        ASSERT_TRUE(WaitForStoredValues());
        ASSERT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_TIME), 40);

        WriteRemoteConfig(text);
        manager->FetchRemoteData();
        ASSERT_TRUE(WaitForStoredValues(2));
        EXPECT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_TIME), 40);
        EXPECT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_RESUME, -1), 0);
        EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 1u) << log.Dump();
        // One line from each failed fetch: this one and the one the settings read makes.
        EXPECT_EQ(log.Count(sdk::LocalAnalyticsService::kRemoteConfigFile), 2u) << log.Dump();
    }

    // On a fresh install the values stay the first-start ones.
    FreshInstall();
    // This text breaks off after a readable 40, so the 25 below also shows that nothing is taken
    // from a half-read file.
    WriteRemoteConfig(malformed[0]);
    Create();
    ASSERT_TRUE(WaitForStoredValues());
    EXPECT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_TIME), 25);
    EXPECT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_RESUME), 1);
}

// Values a remote console lets through: each is read sensibly or ignored with one log line, and
// the interval stored is always one the ad policy can count with.
TEST_F(FirebaseManagerTest, DamagedRemoteValuesAreReadSensiblyOrIgnoredWithOneLine) {
    struct Case {
        const char* file;
        int interval;
        int resume;
        size_t ignoredLines;
    };
    // A negative interval is ignored even when cutting it would give 0, as with -0.5, and so is
    // 2147483648, one more than an int holds. 0.9 is accepted and becomes 0. A bad interval does
    // not spoil its neighbour: the first case still stores the switch as 0.
    const Case cases[] = {
        {R"({"ads_interval": -5, "resume_ads": false})", 40, 0, 1},
        {R"({"ads_interval": -0.5})", 40, 1, 1},
        {R"({"ads_interval": 1e300})", 40, 1, 1},
        {R"({"ads_interval": 2147483648})", 40, 1, 1},
        {R"({"ads_interval": 0.9})", 0, 1, 0},
        {R"({"ads_interval": 2147483000})", 2147483000, 1, 0},
        {R"({"resume_ads": 0})", 25, 0, 0},  // the server's own interval with it
        {R"({"resume_ads": 1})", 25, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        FreshInstall();
        // 40 differs from the service's own 25, so an ignored interval (40 stays) can be told from
        // one the file leaves out (25 is stored).
        store.SetInt(Config::FIREBASE_REMOTE_CONFIG_TIME, 40);
        store.SetInt(Config::FIREBASE_REMOTE_CONFIG_RESUME, 1);
        WriteRemoteConfig(c.file);
        Create();
        ASSERT_TRUE(WaitForStoredValues());
        EXPECT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_TIME), c.interval);
        EXPECT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_RESUME), c.resume);
        EXPECT_EQ(log.Count("Remote \"ads_interval\""), c.ignoredLines) << log.Dump();
    }
}

TEST_F(FirebaseManagerTest, EachFetchOutcomeHasItsLogLine) {
    struct Case {
        const char* name;
        std::chrono::seconds throttleWindow;
        int extraFetches;
        const char* line;
    };
    // With an hour's window the second fetch is refused. With no window both extra fetches run,
    // and the first to finish finds the other still under way.
    const Case cases[] = {
        {"throttled", std::chrono::hours(1), 1, "Fetch throttled until "},
        {"pending", std::chrono::seconds(0), 2, "Latest Fetch call still pending."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshInstall();
        settings.throttleWindow = c.throttleWindow;
        FirebaseManager* manager = Create();
        ASSERT_TRUE(WaitForStoredValues());
        // No frame is stepped between these calls, so the fetches overlap.
        for (int i = 0; i < c.extraFetches; ++i) manager->FetchRemoteData();
        ASSERT_TRUE(WaitForStoredValues(1 + static_cast<size_t>(c.extraFetches)));
        EXPECT_TRUE(log.Contains(c.line)) << log.Dump();
        EXPECT_EQ(log.Count("Retching data..."), 1u + static_cast<size_t>(c.extraFetches));
    }
}

TEST_F(FirebaseManagerTest, AFailedDependencyCheckKeepsEveryEventQueued) {
    // Set before Create(), since the manager's first request is the dependency check.
    settings.dependencyStatus = AnalyticsService::DependencyStatus::UnavailableMissing;
    // A fetch would replace this 40 with 25, so the last check shows that none ran.
    store.SetInt(Config::FIREBASE_REMOTE_CONFIG_TIME, 40);
    ListTheFivePatients();
    FirebaseManager* manager = Create();
    manager->LogGame_StartModel(1);
    ASSERT_TRUE(StepUntil([&] { return log.Contains("UnavailableMissing"); }));
    manager->LogGame_EndModel(1);
    // Half a second more, in which a late answer or a retry would show up.
    for (int i = 0; i < 30; ++i) world->Step(1.0f / 60.0f);

    EXPECT_FALSE(manager->_isReady);
    EXPECT_FALSE(manager->app.has_value());
    // Events logged before and after the failed check both stay, in logging order.
    EXPECT_EQ(manager->_listTempEventFirebase, (std::vector<std::string>{"Start_Model_GREEN", "Finish_Model_GREEN"}));
    EXPECT_TRUE(EventNames().empty());
    EXPECT_EQ(log.Count("UnavailableMissing"), 1u);
    EXPECT_FALSE(log.Contains("Retching data..."));
    EXPECT_EQ(store.GetInt(Config::FIREBASE_REMOTE_CONFIG_TIME), 40);
}

TEST_F(FirebaseManagerTest, SessionMilestonesCountGameTimeOnly) {
    FirebaseManager* manager = CreateReady();
    // Ten minutes with the game paused by an ad, then twelve of play.
    world->time().timeScale = 0;
    // 36000 frames of 1/60 s are ten minutes, but with a time scale of 0 game time stands still.
    for (int frame = 0; frame < 60 * 600; ++frame) world->Step(1.0f / 60.0f);
    world->time().timeScale = 1;
    while (world->time().time < 720) world->Step(1.0f / 60.0f);

    std::vector<std::string> sessions;
    for (const std::string& name : EventNames())
        if (name.starts_with("session_")) sessions.push_back(name);
    // 720 s of game time passes the marks at 120, 300 and 600 s, and each is sent once.
    EXPECT_EQ(sessions, (std::vector<std::string>{"session_2m", "session_5m", "session_10m"}));
    EXPECT_TRUE(manager->_listTempEventFirebase.empty());
}

TEST_F(FirebaseManagerTest, AdEventsCarryTheirParametersAndAreNeverQueued) {
    // No frame is stepped in this test, so the manager is not ready. The events arrive all the
    // same, and their time is 0.0.
    FirebaseManager* manager = Create();
    manager->LogAd_StartEvent(2, "home", "interstitial");
    manager->LogAd_Closeevent(2, "home", "interstitial", "closed");
    manager->LogAdImpression("platform", "network", "unit-1", "BANNER", 0.0125, "USD");
    manager->LogEvent("score", "points", 5);
    manager->LogEvent("theme", "name", std::string("dark"));

    auto events = Events();
    ASSERT_EQ(events.size(), 5u);
    using nlohmann::json;
    EXPECT_EQ(events[0], (json{{"name", "ad_start"},
                               {"params", {{"current_level", 3}, {"ad_location", "home"}, {"ad_type", "interstitial"}}},
                               {"t", 0.0}}));
    EXPECT_EQ(events[1], (json{{"name", "ad_close"},
                               {"params",
                                {{"current_level", 2}, {"ad_location", "home"}, {"ad_type", "interstitial"},
                                 {"ad_result", "closed"}}},
                               {"t", 0.0}}));
    EXPECT_EQ(events[2]["name"], "ad_impression");
    EXPECT_EQ(events[2]["params"], (json{{"ad_platform", "platform"}, {"ad_source", "network"}, {"ad_unit_name", "unit-1"},
                                         {"ad_format", "BANNER"}, {"value", 0.0125}, {"currency", "USD"}}));
    EXPECT_EQ(events[3], (json{{"name", "score"}, {"params", {{"pointsempty", 5}}}, {"t", 0.0}}));
    EXPECT_EQ(events[4], (json{{"name", "theme"}, {"params", {{"nameempty", "dark"}}}, {"t", 0.0}}));
    // The JSON comparison above takes 3 and 3.0 as equal, so the integer type needs its own check.
    EXPECT_TRUE(events[0]["params"]["current_level"].is_number_integer());
}
