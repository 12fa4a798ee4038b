// The ad policy and the ad wrapper on the local ad service: when interstitials may show, how failed
// loads retry, when the game comes back with an ad, what a rewarded ad pays, and how every paid
// impression is reported.
#include <gtest/gtest.h>

#include <fstream>

#include "AdsFixture.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Input.h"
#include "engine/tween/GamePause.h"
#include "game/frame/Configs.h"
#include "game/services/AdsManager.h"
#include "game/services/ApplovinManager.h"
#include "sdk/ads/AdCard.h"

using engine::SettingsStore;

namespace {
// Adds the two steps that nearly all interstitial tests share: setting the interval and asking for
// an ad.
struct AdsTest : AdsFixture {
    // Call it after Start(), which waits for the remote values; a value written earlier could be
    // replaced by them.
    void SetInterval(int seconds) { SettingsStore::Get().SetInt(Config::FIREBASE_REMOTE_CONFIG_TIME, seconds); }
    // Asks for an interstitial as the game's call sites do; true when the request's callback ran.
    bool Request() {
        // The callback holds a reference to this local, so it has to run within the two frames
        // below. True means that the game may go on, not that an ad was shown; Card() tells that.
        bool called = false;
        policy->ShowInterstitial([&] { called = true; }, false);
        world->Step(1.0f / 60);
        world->Step(1.0f / 60);
        return called;
    }
};
}  // namespace

TEST_F(AdsTest, AnInterstitialIsEligibleOnlyOnceTheIntervalHasPassedSinceTheLastEligibleRequest) {
    Start();
    // 25.0 is eligible and 24.9 is not, so the limit itself counts as passed. The two zero rows
    // show that without an interval one ad may follow another.
    const struct {
        int interval;
        float since;
        bool eligible;
    } rows[] = {{25, 24.9f, false}, {25, 25.0f, true}, {25, 10.0f, false}, {0, 0.0f, true}, {0, 0.0f, true}};
    int eligibleSoFar = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.interval) + " s interval, " + std::to_string(row.since) + " s since");
        SetInterval(row.interval);
        // Sets the timer instead of waiting. The two frames in Request() add at most 0.03 s, so
        // 24.9 stays below 25.
        policy->_timeInter = row.since;
        EXPECT_TRUE(Request()) << "the callback runs either way";
        eligibleSoFar += row.eligible;
        EXPECT_EQ(AttributionCount("af_inters_ad_eligible"), eligibleSoFar);
        EXPECT_EQ(Card() != nullptr, row.eligible);
        if (!row.eligible) continue;
        EXPECT_EQ(policy->_timeInter, 0) << "the interval restarts";
        RealSeconds(sdk::AdCard::kCloseAfterSeconds);
        // Clears the earlier "loaded" line, so that the wait below ends on the ad loaded after
        // this one and the next row has an ad ready.
        log.Clear();
        CloseCard();
        ASSERT_TRUE(StepUntil([&] { return !wrapper->_isShowingAds && log.Contains("Interstitial Ad loaded"); }));
    }
}

// The card's delays as a parent feels them, in real seconds from the card's first frame.
TEST_F(AdsTest, AnInterstitialClosesFromThreeSecondsAndARewardedAdPaysAtFive) {
    Start();
    SetInterval(0);
    ASSERT_TRUE(Request());
    ASSERT_NE(Card(), nullptr);
    RealSeconds(2.9);
    EXPECT_FALSE(Card()->closable());
    EXPECT_FALSE(Card()->transform().Find("Close")->gameObject().activeSelf());
    // 2.9 s and 0.1 s are 174 and 6 frames, together the 180 frames of three seconds.
    RealSeconds(0.1);
    EXPECT_TRUE(Card()->closable());
    EXPECT_TRUE(Card()->transform().Find("Close")->gameObject().activeSelf());
    CloseCard();
    // A rewarded request is refused until an ad has loaded and the previous one is off the screen,
    // so wait for both.
    ASSERT_TRUE(StepUntil([&] { return !wrapper->_isShowingAds && wrapper->MAX_RewardedAdLoaded; }));

    int granted = 0;
    policy->ShowReward([&](bool ok) { granted += ok; });
    ASSERT_NE(Card(), nullptr);
    RealSeconds(4.9);
    EXPECT_FALSE(Card()->rewardGranted());
    RealSeconds(0.1);
    EXPECT_TRUE(Card()->rewardGranted());
    // The card marks the reward first; the callback may reach the game some frames later.
    ASSERT_TRUE(StepUntil([&] { return granted == 1; }));
}

TEST_F(AdsTest, FailedLoadsRetryAfterTwoFourAndEightSecondsAndASuccessResetsTheCount) {
    // Set before Start(), where the service takes its settings. The first three loads fail and the
    // fourth succeeds. Start() must not wait for the ads, or it would step past the failures to be
    // timed.
    config.loadFailures = 3;
    Start(false);
    // Game times of each failed load and of each load asked for after it.
    std::vector<double> failures, retries;
    // `loading` starts at 1 because Start() has already asked for the first load; only later
    // requests are retries.
    size_t failed = 0, loading = 1;
    // Runs once per frame of 1/60 s and notes the game time whenever a count in the log grows, so
    // the times are exact to about a frame. The 0.05 s tolerance below is three frames.
    ASSERT_TRUE(StepUntil([&] {
        double now = world->time().time;
        if (size_t n = log.Count("Interstitial failed to load"); n > failed) failures.push_back(now), failed = n;
        if (size_t n = log.Count("Interstitial Ad Loading..."); n > loading) retries.push_back(now), loading = n;
        return log.Contains("Interstitial Ad loaded");
    }, 1.0f / 60));
    // Stops on a wrong count, as the loop below indexes both lists up to 2.
    ASSERT_EQ(failures.size(), 3u);
    ASSERT_EQ(retries.size(), 3u);
    const double expected[] = {2, 4, 8};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(retries[i] - failures[i], expected[i], 0.05) << "retry " << i + 1;
    EXPECT_EQ(wrapper->interstitialRetryAttempt, 0);
}

TEST_F(AdsTest, ARequestBeforeTheAdsStartOrWithNoAdReadyCompletesAtOnceWithoutAnAd) {
    config.fillRate = 0;
    Start(false);
    SetInterval(0);
    EXPECT_TRUE(Request());
    EXPECT_EQ(Card(), nullptr);
    // Both start at the opposite of what is expected, so a callback that does not run and one that
    // grants the reward both fail.
    bool answered = false, granted = true;
    policy->ShowReward([&](bool ok) { answered = true, granted = ok; });
    // No frame is stepped in between: the refusal must come inside the call.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(granted);
}

TEST_F(AdsTest, TheGameStandsStillUnderAnAdThatTakesEveryTouchAndBack) {
    Start();
    SetInterval(0);
    Request();
    ASSERT_NE(Card(), nullptr);
    double time = world->time().time;
    auto& input = engine::Input::Get();
    // Touch and back are sent while the card is up and must not reach the game's input.
    input.Press({100, 100});
    input.PressBack();
    EXPECT_FALSE(input.pointerDown());
    EXPECT_FALSE(input.backPressed());
    RealSeconds(1);
    input.Release({100, 100});
    EXPECT_EQ(world->time().timeScale, 0);
    // Compared exactly, since not even one frame of game time may pass under the card.
    EXPECT_EQ(world->time().time, time);
    RealSeconds(sdk::AdCard::kCloseAfterSeconds);
    input.PressBack();  // once the close button shows, back closes the ad
    world->Step(1.0f / 60);
    EXPECT_EQ(Card(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !wrapper->_isShowingAds; }));
    EXPECT_EQ(world->time().timeScale, 1);
    // The time of the last ad is taken around its closing, not its opening.
    EXPECT_NEAR(ApplovinManager::LastTimeShowAds(), world->time().time, 0.1);
}

TEST_F(AdsTest, ARewardedAdClosedEarlyGrantsNothingAndASecondRequestIsIgnored) {
    Start();
    int granted = 0, refused = 0;
    policy->ShowReward([&](bool ok) { ok ? ++granted : ++refused; });
    // Asked while the first card is up: it must add neither a second card nor a callback.
    policy->ShowReward([&](bool ok) { ok ? ++granted : ++refused; });
    EXPECT_EQ(world->FindObjectsOfType<sdk::AdCard>().size(), 1u);
    // Four seconds: late enough for the close button, which comes at three, and too early for the
    // reward at five.
    RealSeconds(sdk::AdCard::kRewardAfterSeconds - 1);
    CloseCard();
    ASSERT_TRUE(StepUntil([&] { return !wrapper->_isShowingAds; }));
    // An early close calls back with neither true nor false, so a caller must not wait for an
    // answer.
    EXPECT_EQ(granted + refused, 0) << "no completion at all";
    EXPECT_EQ(world->time().timeScale, 1);

    // The first ad is used up, so the next request needs a newly loaded one.
    ASSERT_TRUE(StepUntil([&] { return wrapper->MAX_RewardedAdLoaded; }));
    policy->ShowReward([&](bool ok) { ok ? ++granted : ++refused; });
    RealSeconds(sdk::AdCard::kRewardAfterSeconds + 0.1);
    ASSERT_TRUE(StepUntil([&] { return granted == 1; }));
    EXPECT_EQ(world->time().timeScale, 0) << "paid under the card, still paused";
    CloseCard();
    ASSERT_TRUE(StepUntil([&] { return !wrapper->_isShowingAds; }));
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(world->time().timeScale, 1);
}

TEST_F(AdsTest, ADisplayFailureResumesTheGameAndRefusesTheReward) {
    config.displayFailure = true;
    Start();
    bool answered = false, granted = true;
    policy->ShowReward([&](bool ok) { answered = true, granted = ok; });
    // The game is paused as soon as the ad is asked for, before the failure is known, so the
    // failure has to resume it.
    EXPECT_EQ(world->time().timeScale, 0);
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_FALSE(granted);
    EXPECT_EQ(world->time().timeScale, 1);
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(AdsTest, EveryPaidImpressionIsOneAdImpressionEventAndOneRevenueReport) {
    Start();
    SetInterval(0);
    Request();
    RealSeconds(sdk::AdCard::kCloseAfterSeconds);
    CloseCard();
    ASSERT_TRUE(StepUntil([&] { return wrapper->MAX_RewardedAdLoaded && !wrapper->_isShowingAds; }));
    // A request without a callback is allowed; the impression must be reported all the same.
    policy->ShowReward(nullptr);
    RealSeconds(sdk::AdCard::kRewardAfterSeconds + 0.1);
    CloseCard();
    // Three reports: the interstitial, the rewarded ad and the banner, which this test does not
    // ask for.
    ASSERT_TRUE(StepUntil([&] { return AttributionCount("ad_revenue") == 3 && !wrapper->_isShowingAds; }));

    std::vector<std::string> analytics, attribution;
    std::ifstream in(dir / sdk::LocalAnalyticsService::kEventFile);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json e = nlohmann::json::parse(line);
        if (e["name"] != "ad_impression") continue;
        analytics.push_back(e["params"]["ad_unit_name"]);
        // The six parameters in their order.
        size_t at = 0;
        // The order is checked in the raw line, because the parsed object sorts its keys. Each key
        // must be found further right than the one before it.
        for (const char* key : {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}) {
            size_t next = line.find(std::string("\"") + key + "\"");
            EXPECT_NE(next, std::string::npos) << key;
            EXPECT_GT(next, at) << key;
            at = next;
        }
        EXPECT_EQ(e["params"]["currency"], "USD");
        EXPECT_GT(e["params"]["value"].get<double>(), 0);
    }
    for (const auto& e : AttributionEvents())
        if (e["name"] == "ad_revenue") {
            attribution.push_back(e["params"]["AdUnitID"]);
            EXPECT_EQ(e["network_type"], "ApplovinMax");
        }
    // Sorted because the order of arrival does not matter here; a missing or doubled report still
    // shows in the comparison.
    std::sort(analytics.begin(), analytics.end());
    std::sort(attribution.begin(), attribution.end());
    EXPECT_EQ(analytics, (std::vector<std::string>{"banner", "interstitial", "rewarded"}));
    EXPECT_EQ(attribution, analytics);
}

TEST_F(AdsTest, ReturningToTheGameShowsAnAdUnlessResumeAdsAreOffTheStoreWasVisitedOrAnAdCausedIt) {
    const struct {
        const char* why;
        int resumeAds;
        bool rating, blocked;
        bool shows;
    } rows[] = {
        {"plain return", 1, false, false, true},
        {"back from the store", 1, true, false, false},
        {"back from an ad", 1, false, true, false},
        {"resume ads off", 0, false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        // Each row needs its own install and managers, as the previous one may leave a card up and
        // flags changed.
        FreshInstall();
        Start();
        SettingsStore::Get().SetInt(Config::FIREBASE_REMOTE_CONFIG_RESUME, row.resumeAds);
        policy->_isRating = row.rating;
        policy->_isBlockResume = row.blocked;
        // Well past the interval, so the timer cannot be what holds an ad back.
        policy->_timeInter = 30;
        world->SendApplicationFocus(false);
        world->SendApplicationFocus(true);
        RealSeconds(0.9);
        EXPECT_EQ(Card(), nullptr) << "not before a second of game time";
        // 1.1 s in total, just past the one-second delay after the return.
        RealSeconds(0.2);
        EXPECT_EQ(Card() != nullptr, row.shows);
        EXPECT_FALSE(policy->_isRating);
        // Cleared by every check; a resume ad that shows marks the next return again once displayed.
        if (row.shows)
            EXPECT_TRUE(StepUntil([&] { return policy->_isBlockResume; }));
        else
            EXPECT_FALSE(policy->_isBlockResume);
        // A shown ad sets the timer to zero about 0.1 s before this check; otherwise it has gone
        // on from 30 to about 31.
        EXPECT_EQ(policy->_timeInter < 1, row.shows) << "a resume ad restarts the interval, as any interstitial";
    }
}

// When interstitials come, in seconds a parent would count: never two in a row, never inside the
// interval after another of any kind, never in a fresh install's first 25 s, never on a return
// the game was never left for.
TEST_F(AdsTest, FocusFlickeringUnderAnInterstitialBringsNoSecondOneAfterIt) {
    Start();
    SetInterval(25);
    policy->_timeInter = 30;
    ASSERT_TRUE(Request());
    ASSERT_NE(Card(), nullptr);
    // Three rounds of 1 s also bring the card to the three seconds after which CloseCard() may
    // press its button.
    for (int i = 0; i < 3; ++i) {
        world->SendApplicationFocus(false);
        RealSeconds(0.5);
        world->SendApplicationFocus(true);
        RealSeconds(0.5);
    }
    CloseCard();
    // Longer than the one-second delay of a resume ad, so one caused by the returns above would be
    // up by now.
    RealSeconds(5);
    EXPECT_EQ(Card(), nullptr) << "the returns under the card were the card's own";
    EXPECT_EQ(AttributionCount("af_inters_displayed"), 1);
}

TEST_F(AdsTest, AResumeAdRestartsTheIntervalSoTheStageBreakAfterItShowsNone) {
    Start();
    SetInterval(25);
    policy->_timeInter = 30;
    world->SendApplicationFocus(false);
    world->SendApplicationFocus(true);
    RealSeconds(1.1);
    ASSERT_NE(Card(), nullptr) << "the resume ad";
    // Long enough for the card to become closable.
    RealSeconds(3);
    CloseCard();
    ASSERT_TRUE(StepUntil([&] { return !wrapper->_isShowingAds && log.Contains("Interstitial Ad loaded"); }));
    EXPECT_TRUE(Request());
    EXPECT_EQ(Card(), nullptr) << "the stage break right after it";
    RealSeconds(24);
    EXPECT_TRUE(Request());
    EXPECT_EQ(Card(), nullptr) << "24 s after the resume ad";
    // About 25.5 s after the resume ad. The two refused requests did not restart the interval, or
    // this one would be refused too.
    RealSeconds(1.5);
    EXPECT_TRUE(Request());
    EXPECT_NE(Card(), nullptr) << "past 25 s";
}

TEST_F(AdsTest, AFreshInstallShowsNoInterstitialInItsFirst25SecondsWhateverAsks) {
    Start();
    // With no interval, the quiet start is the one rule left that can hold an ad back.
    SetInterval(0);
    // Undoes what Start() set to skip the quiet start; the clock begins at zero here.
    policy->_isFreshInstall = true;
    policy->_timeSinceStart = 0;
    world->SendApplicationFocus(false);  // under the consent card, say
    world->SendApplicationFocus(true);
    RealSeconds(1.5);
    EXPECT_EQ(Card(), nullptr) << "no resume ad over the first loading screen";
    // 1.5 + 23 = 24.5 s, still inside the quiet time; one more second passes its end at 25.
    RealSeconds(23);
    EXPECT_TRUE(Request());
    EXPECT_EQ(Card(), nullptr) << "24.5 s in";
    RealSeconds(1);
    EXPECT_TRUE(Request());
    EXPECT_NE(Card(), nullptr) << "25.5 s in";
}

TEST_F(AdsTest, AFocusGainedWithNoFocusLostBeforeItBringsNoAd) {
    Start();
    SetInterval(25);
    // The interval is over, so the lost focus that did not come first is the reason no ad appears.
    policy->_timeInter = 30;
    world->SendApplicationFocus(true);
    RealSeconds(1.5);
    EXPECT_EQ(Card(), nullptr);
    // The same timer and settings with a loss before the gain now bring the ad.
    world->SendApplicationFocus(false);
    world->SendApplicationFocus(true);
    RealSeconds(1.5);
    EXPECT_NE(Card(), nullptr) << "a real return does";
}
