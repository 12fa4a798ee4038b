// The reward wheel: the gift opens onto a swinging needle whose zones multiply the coins an ad pays.
#include <functional>

#include "ScreensWorld.h"
#include "engine/data/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/frame/UserData.h"
#include "game/screens/EndGameUI.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/Toast.h"
#include "game/screens/UIManager.h"
#include "game/services/AdsManager.h"
#include "sdk/ads/AdCard.h"
#include "game/treatment/SceneController.h"

namespace {

class RewardWheelTest : public ScreensWorld {
public:
    // Runs a treatment to its end and waits until the box has opened onto the wheel.
    EndGameUI* OpenWheel() {
        scene()->StartGame();
        scene()->EndGame();
        Seconds(1.6);
        return scene()->_endGameUI.get();
    }
    // A fresh install's first wheel, for one more case of a table, with a base reward of `base` and
    // the needle held at `angle`.
    EndGameUI* FreshWheel(int base, float angle, bool withAds) {
        TearDown();
        SetUp();
        Start();
        ReachHome();
        if (withAds) StartAds();
        EndGameUI* wheel = OpenWheel();
        wheel->_baseRewardValue = base;
        HoldNeedleAt(*wheel, angle);
        return wheel;
    }
    // Holds the swinging needle still at `angle`, as if the finger came down right then.
    void HoldNeedleAt(EndGameUI& wheel, float angle) {
        world->System<engine::TweenManager>().Kill(wheel._rotor.get());
        wheel._rotor->SetLocalEulerAngles({0, 0, angle});
        world->Step(kFrame);
    }
};

TEST(RewardWheelZones, TheMultiplierFollowsTheDrawnZonesOnBothSides) {
    struct Case {
        float angle;
        int multiply;
    };
    const Case cases[] = {
        {0, 5},     {6.5f, 5},   {-6.5f, 5},   {353.5f, 5}, {6.6f, 4},    {-6.6f, 4},  {14.5f, 4}, {-14.5f, 4},
        {14.6f, 3}, {-14.6f, 3}, {21.5f, 3},   {-21.5f, 3}, {338.5f, 3},  {21.6f, 2},  {-21.6f, 2}, {338.4f, 2},
        {27, 2},    {-27, 2},    {333, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(EndGameUI::MultiplierAt(c.angle), c.multiply) << c.angle << " degrees";
}

TEST_F(RewardWheelTest, TheBoxOpensOntoANeedleSwingingOverTheDialWithTheLabelFollowingIt) {
    Start();
    ReachHome();
    scene()->StartGame();
    scene()->EndGame();
    EndGameUI* wheel = scene()->_endGameUI.get();
    ASSERT_TRUE(wheel->gameObject().activeSelf());
    Seconds(1.4);
    EXPECT_FALSE(wheel->_mainView->activeSelf()) << "the box is still dropping and opening";
    Seconds(0.2);
    ASSERT_TRUE(wheel->_mainView->activeSelf());
    EXPECT_TRUE(wheel->_light->gameObject().activeSelf());
    int base = wheel->_baseRewardValue;
    EXPECT_GE(base, 10);
    EXPECT_LE(base, 14);
    EXPECT_EQ(wheel->_lbReward->text(), "+" + std::to_string(base));

    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        float angle = wheel->_rotor->localEulerAngles().z;  // what this frame's update reads
        world->Step(kFrame);
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
        ASSERT_EQ(wheel->_lbRewardMultiply->text(), "+" + std::to_string(base * EndGameUI::MultiplierAt(angle)));
    }
    EXPECT_NEAR(lowest, -27, 0.5f);
    EXPECT_NEAR(highest, 27, 0.5f);
}

TEST_F(RewardWheelTest, TheAdPaysTheBaseTimesTheZoneAndDecliningPaysTheBase) {
    struct Case {
        float angle;
        bool watchAd;
        bool adGranted;
        int coins;
    };
    const Case cases[] = {
        {0, true, true, 70}, {-10, true, true, 56}, {18, true, true, 42}, {21.6f, true, true, 28},
        {0, false, false, 14}, {-25, false, false, 14},
    };
    for (const Case& c : cases) {
        EndGameUI* wheel = FreshWheel(14, c.angle, c.adGranted);
        Tap(*ButtonAt("EndGameUI", c.watchAd ? "MainView/WatchAd" : "MainView/Continue"));
        if (c.watchAd) WatchRewardedAd();
        EXPECT_EQ(UserData::Instance()->Coin(), c.coins) << c.angle << " degrees";
        EXPECT_FALSE(wheel->gameObject().activeSelf());
        EXPECT_TRUE(Root("Home")->activeSelf());
    }
}

// A child cannot read "no ads available!": the ad button shows it by turning grey, refuses a tap
// out loud, and the toast carries the crossed-out ad mark; the wheel swings on meanwhile.
TEST_F(RewardWheelTest, WithoutAnAdTheAdButtonGreysAndRefusesUntilOneIsReadyThenComesBack) {
    Start();
    ReachHome();
    EndGameUI* wheel = OpenWheel();
    engine::Button* adButton = ButtonAt("EndGameUI", "MainView/WatchAd");
    auto* look = adButton->gameObject().GetComponent<engine::Image>();
    auto* amount = adButton->transform().Find("Amount")->gameObject().GetComponent<engine::Text>();
    const engine::Sprite* offLook = engine::Resources::Get().Load<engine::Sprite>("ui/btn_ad_off");
    const engine::Sprite* onLook = engine::Resources::Get().Load<engine::Sprite>("ui/btn_ad");
    EXPECT_FALSE(adButton->IsInteractable());
    EXPECT_EQ(look->sprite(), offLook);
    EXPECT_LT(amount->tint().r, 0.9f) << "the amount greys with the button";

    int clicks = Plays("sounds/click");
    Tap(*adButton);
    EXPECT_EQ(Plays("sounds/refuse"), 1);
    EXPECT_EQ(Plays("sounds/click"), clicks) << "refused, not clicked";
    std::vector<Toast*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->_text->text(), "no ads available!");
    ASSERT_TRUE(toasts[0]->_icon->gameObject().activeSelf());
    EXPECT_EQ(toasts[0]->_icon->sprite(), ui()->_noAdsIcon);
    EXPECT_NE(ui()->_noAdsIcon, nullptr);
    float angle = wheel->_rotor->localEulerAngles().z;
    Seconds(0.3);
    EXPECT_NE(wheel->_rotor->localEulerAngles().z, angle) << "a refused tap leaves the needle swinging";
    EXPECT_EQ(UserData::Instance()->Coin(), 0);

    StartAds();
    world->Step(kFrame);
    EXPECT_TRUE(adButton->IsInteractable()) << "back as soon as an ad has loaded";
    EXPECT_EQ(look->sprite(), onLook);
    EXPECT_EQ(amount->tint(), (engine::Color{1, 1, 1, 1}));
    Tap(*adButton);
    EXPECT_TRUE(world->FindObjectOfType<sdk::AdCard>()) << "and it shows the ad";
    EXPECT_EQ(Plays("sounds/refuse"), 1);
}

// An ad that was ready but cannot show still ends as before: the needle stops where it is, the
// toast says so with its picture, and continue pays the base reward once.
TEST_F(RewardWheelTest, AnAdThatCannotShowStopsTheNeedleSaysSoAndContinueStillPaysOnce) {
    Start();
    ReachHome();
    EndGameUI* wheel = OpenWheel();
    wheel->OnClickReward();  // as the button does when the ad goes missing at the last moment
    EXPECT_EQ(UserData::Instance()->Coin(), 0);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->_icon->sprite(), ui()->_noAdsIcon);
    EXPECT_TRUE(wheel->gameObject().activeSelf());
    float stopped = wheel->_rotor->localEulerAngles().z;
    Seconds(0.5);
    EXPECT_EQ(wheel->_rotor->localEulerAngles().z, stopped);

    Tap(*ButtonAt("EndGameUI", "MainView/Continue"));
    EXPECT_EQ(UserData::Instance()->Coin(), wheel->_baseRewardValue);
    EXPECT_FALSE(wheel->gameObject().activeSelf());
}

// Continue is the honest default: at least as big as the ad button, and the ad button never
// pulses more than it; both are sized and spaced for a small finger.
TEST_F(RewardWheelTest, ContinueIsAtLeastAsBigAsTheAdButtonThatPulsesNoMoreAndBothFitAFinger) {
    Start();
    ReachHome();
    OpenWheel();
    engine::Button* adButton = ButtonAt("EndGameUI", "MainView/WatchAd");
    engine::Button* continueButton = ButtonAt("EndGameUI", "MainView/Continue");
    engine::Rect ad = ReferenceRect(*adButton), go = ReferenceRect(*continueButton);
    EXPECT_GE(go.width, ad.width);
    EXPECT_GE(go.height, ad.height);
    ExpectChildSizedAndApart({adButton, continueButton});

    float adLargest = 0, continueLargest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        world->Step(kFrame);
        adLargest = std::max(adLargest, adButton->transform().localScale().x);
        continueLargest = std::max(continueLargest, continueButton->transform().localScale().x);
    }
    EXPECT_LE(adLargest, continueLargest);
}

// A rewarded ad answers only when its countdown has run: the wheel pays once, whatever reached the
// wheel meanwhile and whatever screen shows when the answer comes.
TEST_F(RewardWheelTest, TheWheelPaysExactlyOnceHoweverLateARewardedAdAnswers) {
    struct Case {
        const char* name;
        std::function<void(EndGameUI&, RewardWheelTest&)> meanwhile;  // while the ad is on screen
        bool nextWheelOpen;                                           // a later treatment's wheel is up at the end
        int coins;                                                    // a base of 12, the needle straight up (x5)
    };
    const Case cases[] = {
        {"the ad alone", [](EndGameUI&, RewardWheelTest&) {}, false, 60},
        {"the ad asked for twice", [](EndGameUI& wheel, RewardWheelTest&) { wheel.OnClickReward(); }, false, 60},
        {"declined while the ad runs", [](EndGameUI& wheel, RewardWheelTest&) { wheel.OnClickNoThanks(); }, false, 12},
        {"the answer reaching the next wheel",
         [](EndGameUI& wheel, RewardWheelTest& t) {
             wheel.OnClickNoThanks();
             t.OpenWheel();
         },
         true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndGameUI* wheel = FreshWheel(12, 0, true);
        Tap(*ButtonAt("EndGameUI", "MainView/WatchAd"));
        c.meanwhile(*wheel, *this);
        WatchRewardedAd();
        Seconds(1);
        EXPECT_EQ(UserData::Instance()->Coin(), c.coins);
        EXPECT_EQ(wheel->gameObject().activeSelf(), c.nextWheelOpen);
    }
}

TEST_F(RewardWheelTest, TheRatingPopupOpensAfterTheThirdFinishedTreatmentOnly) {
    for (int finished : {2, 3, 4})
        for (bool watchAd : {true, false}) {
            TearDown();
            SetUp();
            Start();
            ReachHome();
            UserData::Instance()->SetPlayingTimeCount(finished);
            StartAds();
            OpenWheel();
            Tap(*ButtonAt("EndGameUI", watchAd ? "MainView/WatchAd" : "MainView/Continue"));
            if (watchAd) WatchRewardedAd();
            EXPECT_EQ(ui()->ratingPopup()->gameObject().activeSelf(), finished == 3)
                << finished << " treatments, " << (watchAd ? "ad" : "declined");
        }
}

TEST_F(RewardWheelTest, TheTreatmentFinishedSignalComesWhenTheWheelOpens) {
    Start();
    ReachHome();
    struct Listener {
        int calls = 0;
        void Heard() { ++calls; }
    } listener;
    scene()->onTreatmentFinished.Add(&listener, &Listener::Heard);
    scene()->StartGame();
    scene()->EndGame();
    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(scene()->_endGameUI->gameObject().activeSelf());
    scene()->onTreatmentFinished.Remove(&listener, &Listener::Heard);
}

}  // namespace
