/*
 * Runs LocalAnalyticsService without the manager: events are read back from the log on disk, and
 * remote values come from a config file that the tests write or remove. Answers go through the
 * world's main thread queue, so nothing completes until frames are stepped. Fetched values count
 * only after activation, which is why most tests chain the two calls through FetchAndActivate. The
 * world and the files are shared by the services a test makes, while fetch state and active values
 * belong to one service.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ServiceFixture.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/analytics/LocalAnalyticsService.h"

using sdk::AnalyticsService;
using sdk::LocalAnalyticsService;
using Status = AnalyticsService::LastFetchStatus;
using Reason = AnalyticsService::FetchFailureReason;

namespace {
struct LocalAnalyticsServiceTest : ServiceFixture {
    std::unique_ptr<LocalAnalyticsService> Make() {
        return std::make_unique<LocalAnalyticsService>(world->System<sdk::MainThreadQueue>(), settings);
    }
    // Fetches, activates the answer and waits until both have completed.
    void FetchAndActivate(LocalAnalyticsService& service) {
        bool done = false;
        // Activation starts inside the fetch's answer, so it cannot run before the fetch has
        // ended. Its result is ignored because a failed fetch must complete here as well.
        service.FetchAsync(std::chrono::seconds(0), [&] { service.ActivateAsync([&](bool) { done = true; }); });
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
};
}  // namespace

TEST_F(LocalAnalyticsServiceTest, EventsAreAppendedAsOneJsonObjectPerLineWithTheirTime) {
    // This service is destroyed at the end of the statement. The next one must append to the same
    // log, not start it afresh.
    Make()->LogEvent("first");
    for (int frame = 0; frame < 90; ++frame) world->Step(1.0f / 60.0f);
    auto service = Make();
    // The types are spelled out because they decide the JSON written: the level must stay an
    // integer and not become 3.0.
    service->LogEvent("second", {{"level", std::int64_t{3}}, {"value", 0.25}, {"where", std::string("home")}});

    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (nlohmann::json{{"name", "first"}, {"params", nlohmann::json::object()}, {"t", 0.0}}));
    // 1/60 has no exact binary form, so the sum of 90 steps is compared with a tolerance.
    EXPECT_NEAR(events[1]["t"].get<double>(), 1.5, 1e-6) << "seconds since start-up: 90 frames";
    EXPECT_EQ(events[1]["name"], "second");
    EXPECT_TRUE(events[1]["params"]["level"].is_number_integer());
    EXPECT_DOUBLE_EQ(events[1]["params"]["value"].get<double>(), 0.25);
    EXPECT_EQ(events[1]["params"]["where"], "home");
}

TEST_F(LocalAnalyticsServiceTest, AnswersArriveOnTheMainThreadDuringALaterFrame) {
    auto service = Make();
    std::optional<std::thread::id> answeredOn;
    AnalyticsService::DependencyStatus status{};
    service->CheckAndFixDependenciesAsync([&](auto s) {
        answeredOn = std::this_thread::get_id();
        status = s;
    });
    // The answer must not come from within the call itself.
    EXPECT_FALSE(answeredOn);
    ASSERT_TRUE(StepUntil([&] { return answeredOn.has_value(); }));
    // The frames are stepped on this thread, so it is the main thread here.
    EXPECT_EQ(*answeredOn, std::this_thread::get_id());
    EXPECT_EQ(status, AnalyticsService::DependencyStatus::Available);
}

TEST_F(LocalAnalyticsServiceTest, AServiceThatIsGoneDropsItsPendingAnswers) {
    // The delay keeps both answers outstanding when the service is destroyed.
    settings.delay = std::chrono::milliseconds(50);
    auto service = Make();
    bool answered = false;
    service->CheckAndFixDependenciesAsync([&](auto) { answered = true; });
    service->FetchAsync(std::chrono::seconds(0), [&] { answered = true; });
    service.reset();
    // Three times the delay, with frames stepped throughout, so an answer that was not dropped
    // would have arrived by then.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    StepUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_FALSE(answered);
}

TEST_F(LocalAnalyticsServiceTest, TheRemoteConfigFileDecidesTheFetchAndTheValues) {
    struct Case {
        const char* file;  // null: no file
        Status status;
        Reason reason;
        double interval;
        bool resume;
    };
    // One wrong type fails the whole fetch, even for a key the other cases do not read, such as
    // `draw_theme`. A switch may be 0 or 1 but not 2, and a number may not be true. After a
    // failure the new service still answers with its own 25 and true.
    const Case cases[] = {
        {nullptr, Status::Success, Reason::None, 25, true},
        {R"({"ads_interval": 30.9, "resume_ads": false})", Status::Success, Reason::None, 30.9, false},
        {R"({"ads_interval": 40, "draw_theme": 2})", Status::Success, Reason::None, 40, true},
        {R"({"ads_interval": 30)", Status::Failure, Reason::Error, 25, true},
        {R"({"ads_interval": "30"})", Status::Failure, Reason::Error, 25, true},
        {R"({"resume_ads": 0})", Status::Success, Reason::None, 25, false},
        {R"({"resume_ads": 1})", Status::Success, Reason::None, 25, true},
        {R"({"resume_ads": 2})", Status::Failure, Reason::Error, 25, true},
        {R"({"ads_interval": true})", Status::Failure, Reason::Error, 25, true},
        {R"({"draw_theme": "dark"})", Status::Failure, Reason::Error, 25, true},
        {R"([30, false])", Status::Failure, Reason::Error, 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // The cases share one directory, so the last case's file has to go before the case that
        // has none.
        std::filesystem::remove(dir / LocalAnalyticsService::kRemoteConfigFile);
        if (c.file) WriteRemoteConfig(c.file);
        // A new service for each case, so values activated by the case before cannot hide a
        // failure.
        auto service = Make();
        // The log still holds the earlier cases' warnings, so only the difference counts.
        size_t warningsBefore = log.Count(LocalAnalyticsService::kRemoteConfigFile);
        FetchAndActivate(*service);
        EXPECT_EQ(service->Info().lastFetchStatus, c.status);
        EXPECT_EQ(service->Info().lastFetchFailureReason, c.reason);
        EXPECT_EQ(log.Count(LocalAnalyticsService::kRemoteConfigFile) - warningsBefore, c.reason == Reason::Error ? 1u : 0u);
        EXPECT_DOUBLE_EQ(service->GetDouble("ads_interval"), c.interval);
        EXPECT_EQ(service->GetBoolean("resume_ads"), c.resume);
    }
}

TEST_F(LocalAnalyticsServiceTest, DefaultsAnswerForKeysNoFetchDefines) {
    auto service = Make();
    // No fetch runs in this test. The 25 is there from the start and beats the default of 99,
    // while `draw_theme` has only its default.
    service->SetDefaults({{"draw_theme", 1}, {"ads_interval", 99}});
    EXPECT_DOUBLE_EQ(service->GetDouble("draw_theme"), 1);
    EXPECT_DOUBLE_EQ(service->GetDouble("ads_interval"), 25);  // the server's value wins
    EXPECT_DOUBLE_EQ(service->GetDouble("unknown"), 0);
    EXPECT_FALSE(service->GetBoolean("unknown"));
    EXPECT_TRUE(service->GetBoolean("draw_theme"));  // the number 1 reads as a switch that is on
}

TEST_F(LocalAnalyticsServiceTest, AFetchStillRunningMakesTheStatusPending) {
    auto service = Make();
    std::vector<Status> seen;
    // Notes the status at the moment of each answer, not after both.
    auto record = [&] { seen.push_back(service->Info().lastFetchStatus); };
    service->FetchAsync(std::chrono::seconds(0), record);
    service->FetchAsync(std::chrono::seconds(0), record);
    EXPECT_EQ(service->Info().lastFetchStatus, Status::Pending);
    ASSERT_TRUE(StepUntil([&] { return seen.size() == 2; }));
    // When the first answer comes the second fetch is still running, so even a fetch that went
    // well reports Pending. Only the last one shows Success.
    EXPECT_EQ(seen, (std::vector<Status>{Status::Pending, Status::Success}));
}

TEST_F(LocalAnalyticsServiceTest, FetchesInsideTheThrottleWindowAreRefusedUntilItsEnd) {
    settings.throttleWindow = std::chrono::hours(1);
    auto service = Make();
    FetchAndActivate(*service);
    // A copy from before the refused fetch: the window is measured from this first fetch time, and
    // the refusal must not extend it.
    auto info = service->Info();
    ASSERT_EQ(info.lastFetchStatus, Status::Success);

    // A new value on disk, so the 25 at the end shows that the refused fetch did not bring it in.
    WriteRemoteConfig(R"({"ads_interval": 5})");
    FetchAndActivate(*service);
    EXPECT_EQ(service->Info().lastFetchStatus, Status::Failure);
    EXPECT_EQ(service->Info().lastFetchFailureReason, Reason::Throttled);
    EXPECT_EQ(service->Info().throttledEndTime, info.fetchTime + std::chrono::hours(1));
    EXPECT_DOUBLE_EQ(service->GetDouble("ads_interval"), 25);
}

TEST_F(LocalAnalyticsServiceTest, AFreshEnoughFetchIsReusedFromTheCache) {
    auto service = Make();
    FetchAndActivate(*service);
    WriteRemoteConfig(R"({"ads_interval": 5})");

    bool done = false;
    // The first fetch is far younger than twelve hours, so it answers again: the status is
    // Success, but the 5 on disk is not seen.
    service->FetchAsync(std::chrono::hours(12), [&] { service->ActivateAsync([&](bool) { done = true; }); });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(service->Info().lastFetchStatus, Status::Success);
    EXPECT_DOUBLE_EQ(service->GetDouble("ads_interval"), 25);

    // A maximum age of zero accepts no cached answer, so the file is read again and gives 5.
    FetchAndActivate(*service);
    EXPECT_DOUBLE_EQ(service->GetDouble("ads_interval"), 5);
}
