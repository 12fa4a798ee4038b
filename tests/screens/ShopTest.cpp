// The toothbrush shop: 300 coins unlock a random locked design after the highlight has run over
// the locked ones; unlocked designs are chosen as the brush of later treatments.
#include <algorithm>

#include "ScreensWorld.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/frame/UserData.h"
#include "game/screens/ShopItem.h"
#include "game/screens/ShopPopup.h"
#include "game/screens/Toast.h"
#include "game/screens/UIManager.h"
#include "game/services/AdsManager.h"

namespace {

// Opens the shop from a chosen save and reads the cards' and buttons' private state. A test that
// runs several saves calls TearDown() and SetUp() itself between them, so every row starts in a
// new world.
class ShopTest : public ScreensWorld {
protected:
    // Goes through Home's own button, so Home must be showing. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    ShopPopup* OpenShop() {
        Tap(*ButtonAt("Home", "Shop"));
        Seconds(0.4);
        ShopPopup* shop = ui()->shopPopup();
        EXPECT_TRUE(shop->gameObject().activeSelf());
        return shop;
    }
    // The save is written after Start() and before the shop opens, so the cards are first shown
    // with it. In `brushData` the digit at index i belongs to design i and '1' means unlocked;
    // "001010" unlocks designs 2 and 4. A `brushId` of -1 means no brush is chosen.
    void Open(int coins, const std::string& brushData, int brushId = -1) {
        Start();
        UserData::Instance()->SetCoin(coins);
        UserData::Instance()->SetBrushData(brushData);
        UserData::Instance()->SetCurrentBrushId(brushId);
        ReachHome();
        shop = OpenShop();
    }
    engine::Button& Unlock() const { return *shop->_btnUnlock.get(); }
    // Reads the picture apart from interactable(), so a button that works but looks off, or the
    // reverse, fails a test.
    bool UnlockLooksAvailable() const {
        return Unlock().GetComponent<engine::Image>()->sprite() == shop->_unlockBtnSpriteArr[1];
    }
    // The same sign marks the running highlight and the final choice, so this gives the lit card
    // during an unlock and the chosen brush afterwards, or an empty list when no brush is chosen.
    std::vector<int> Highlighted() const {
        std::vector<int> ids;
        for (auto& card : shop->_listShopItem)
            if (card->_choosingSign->activeSelf()) ids.push_back(card->_id);
        return ids;
    }
    // Unlocks one design through the button and waits for the highlight to finish.
    void UnlockOne() {
        // The highlight takes 3 passes x 6 cards x 0.1 s = 1.8 s, so 2 s covers it.
        Tap(Unlock());
        Seconds(2);
    }

    ShopPopup* shop = nullptr;
};

TEST_F(ShopTest, TheUnlockButtonWorksFromExactly300CoinsWhileADesignIsLocked) {
    struct Case {
        int coins;
        const char* brushData;
        bool available;
    };
    // The rows sit on both sides of each limit: 299 and 300 coins, one design left and none left.
    // 5000 coins do not help when all six are unlocked.
    const Case cases[] = {{0, "000000", false},   {299, "000000", false}, {300, "000000", true},
                          {300, "111110", true},  {5000, "111111", false}, {299, "011111", false},
                          // saves that do not match the six designs: the cards decide
                          {5000, "1111110", false}, {300, "11111", true}, {300, "1111", true}};
    for (const Case& c : cases) {
        // The framework has already run SetUp() for the first row and will run TearDown() after
        // the last, so this order keeps the calls paired.
        TearDown();
        SetUp();
        Open(c.coins, c.brushData);
        EXPECT_EQ(Unlock().interactable(), c.available) << c.coins << " coins, " << c.brushData;
        EXPECT_EQ(UnlockLooksAvailable(), c.available) << c.coins << " coins, " << c.brushData;
    }
}

TEST_F(ShopTest, AnUnlockRunsTheHighlightThreeTimesThenSpends300OnARandomLockedDesign) {
    Open(300, "000000");
    Tap(Unlock());
    EXPECT_TRUE(shop->_isUnlocking);
    EXPECT_FALSE(Unlock().interactable());
    // Half of the first 0.1 s step, so the first card should still be the lit one.
    Seconds(0.05);
    EXPECT_EQ(Highlighted().size(), 1u) << "one design lit at a time";
    // Pressed in the middle of the run; the checks below expect the shop to ignore it.
    Tap(*ButtonAt("ShopPopup", "Body/Panel/Close"));
    // About 1.55 s into the 1.8 s run: the coins must still be there, as they are spent at the
    // end.
    Seconds(1.5);
    EXPECT_TRUE(shop->gameObject().activeSelf()) << "the shop stays open while unlocking";
    EXPECT_EQ(UserData::Instance()->Coin(), 300) << "three passes of six steps of 0.1 s are not over";

    // Brings the total to about 1.85 s, just past the end of the run.
    Seconds(0.3);
    EXPECT_FALSE(shop->_isUnlocking);
    EXPECT_EQ(UserData::Instance()->Coin(), 0);
    std::string data = UserData::Instance()->BrushData();
    // Must stop the test on failure: without a '1' the find below gives no valid index, and `won`
    // is used to index the cards.
    ASSERT_EQ(std::count(data.begin(), data.end(), '1'), 1);
    int won = static_cast<int>(data.find('1'));
    EXPECT_EQ(UserData::Instance()->CurrentBrushId(), won);
    EXPECT_EQ(Highlighted(), (std::vector<int>{won}));
    EXPECT_FALSE(shop->_listShopItem[static_cast<size_t>(won)]->_lockSign->activeSelf());
    EXPECT_EQ(shop->_coinTxt->text(), "0");
    EXPECT_FALSE(Unlock().interactable());
    EXPECT_FALSE(UnlockLooksAvailable());
}

TEST_F(ShopTest, TheSixthUnlockTakesTheLastDesignAndThenTheButtonStaysOff) {
    // 2800 coins pay for six unlocks and leave 1000, enough for three more, so the button can go
    // off only because no design is left.
    Open(6 * 300 + 1000, "000000");
    for (int unlock = 0; unlock < 6; ++unlock) UnlockOne();
    EXPECT_EQ(UserData::Instance()->BrushData(), "111111");
    EXPECT_EQ(UserData::Instance()->Coin(), 1000);
    EXPECT_FALSE(Unlock().interactable());
    // Called directly because the button no longer takes taps; the method itself has to refuse as
    // well.
    shop->UnlockRandom();
    Seconds(2);
    EXPECT_EQ(UserData::Instance()->Coin(), 1000) << "nothing left to unlock";
}

TEST_F(ShopTest, OnlyUnlockedDesignsCanBeChosenAndTheChoiceIsTheBrush) {
    // Designs 2 and 4 are unlocked, so card 1 below is a locked one and card 4 an open one.
    Open(0, "001010");
    EXPECT_TRUE(Highlighted().empty()) << "no brush chosen yet";
    ShopItem* locked = shop->_listShopItem[1].get();
    Tap(*locked->GetComponent<engine::Button>());
    EXPECT_EQ(UserData::Instance()->CurrentBrushId(), -1);
    EXPECT_TRUE(Highlighted().empty());
    ShopItem* open = shop->_listShopItem[4].get();
    Tap(*open->GetComponent<engine::Button>());
    EXPECT_EQ(UserData::Instance()->CurrentBrushId(), 4);
    EXPECT_EQ(Highlighted(), (std::vector<int>{4}));

    // Opening again shows the chosen one highlighted.
    shop->OnClickBack();
    // Lets the shop finish closing before Home's button is tapped again.
    Seconds(0.4);
    shop = OpenShop();
    EXPECT_EQ(Highlighted(), (std::vector<int>{4}));
}

TEST_F(ShopTest, ALockedDesignWobblesAndRefusesWhileEveryPressClicks) {
    Open(0, "001010");
    ShopItem* locked = shop->_listShopItem[1].get();
    ShopItem* open = shop->_listShopItem[4].get();
    // Reaching the shop takes taps of its own, so clicks are counted from here.
    int clicks = Plays("sounds/click");
    Tap(*locked->GetComponent<engine::Button>());
    EXPECT_EQ(Plays("sounds/click"), clicks + 1);
    EXPECT_EQ(Plays("sounds/refuse"), 1);
    EXPECT_GT(locked->transform().localEulerAngles().z, 0.5f) << "the card already leans in the frame of the tap";
    Seconds(0.3);
    EXPECT_NEAR(locked->transform().localEulerAngles().z, 0, 1e-3) << "and stands upright again";

    Tap(*open->GetComponent<engine::Button>());
    EXPECT_EQ(Plays("sounds/click"), clicks + 2);
    EXPECT_EQ(Plays("sounds/refuse"), 1) << "an unlocked design is chosen, not refused";
    EXPECT_NEAR(open->transform().localEulerAngles().z, 0, 1e-3);

    // From here the counts must stand still although the locked card is tapped again.
    UserData::Instance()->SetIsSound(false);
    Tap(*locked->GetComponent<engine::Button>());
    EXPECT_EQ(Plays("sounds/click"), clicks + 2) << "the sound option silences the answers too";
    EXPECT_EQ(Plays("sounds/refuse"), 1);
}

TEST_F(ShopTest, TheAdButtonPays100CoinsOrGreysAndRefusesWhileNoAdIsReady) {
    // 200 coins plus the ad's 100 make exactly the 300 an unlock costs, so the payment must also
    // switch the unlock button on.
    Open(200, "000000");
    engine::Button* adButton = ButtonAt("ShopPopup", "Body/Panel/GetCoins");
    EXPECT_FALSE(adButton->IsInteractable());
    // The greyed button still answers a tap, with the refuse sound and a toast, but pays nothing.
    Tap(*adButton);
    EXPECT_EQ(UserData::Instance()->Coin(), 200);
    EXPECT_EQ(Plays("sounds/refuse"), 1);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->_icon->sprite(), ui()->_noAdsIcon);
    StartAds();
    // The button has one frame to notice that an ad is ready.
    world->Step(kFrame);
    ASSERT_TRUE(adButton->IsInteractable());
    Tap(*adButton);
    WatchRewardedAd();
    EXPECT_EQ(UserData::Instance()->Coin(), 300);
    EXPECT_EQ(shop->_coinTxt->text(), "300");
    EXPECT_TRUE(Unlock().interactable());
    EXPECT_EQ(Plays("sounds/refuse"), 1);
}

TEST_F(ShopTest, TheUnlockAndAdButtonsFitAFingerAndStandApart) {
    Open(0, "000000");
    ExpectChildSizedAndApart({&Unlock(), ButtonAt("ShopPopup", "Body/Panel/GetCoins")});
}

TEST_F(ShopTest, CoinsGoOnlyForADesignThatIsUnlockedEvenWithASaveHoldingMoreDigitsThanDesigns) {
    // Six ones and a stray seventh digit '0': counting zeros in the string would find a locked
    // design where no card has one.
    Open(900, "1111110");
    shop->UnlockRandom();
    Seconds(2);
    EXPECT_EQ(UserData::Instance()->Coin(), 900) << "nothing was left to unlock";
    EXPECT_FALSE(Unlock().interactable());

    TearDown();
    SetUp();
    // Five digits leave design 5 without one, which counts as locked. It is the single candidate,
    // so the random pick is certain and 900 - 300 = 600 coins remain.
    Open(900, "11111");
    UnlockOne();
    EXPECT_EQ(UserData::Instance()->Coin(), 600);
    EXPECT_TRUE(UserData::Instance()->IsBrushUnlocked(5)) << "the design the short save left out";
    EXPECT_FALSE(Unlock().interactable());
}

TEST_F(ShopTest, AnAdAnsweringAfterTheShopClosedPaysItsHundredCoinsOnce) {
    Open(0, "000000");
    StartAds();
    Tap(*ButtonAt("ShopPopup", "Body/Panel/GetCoins"));
    shop->OnClickBack();  // the shop closes while the ad is still on screen
    // Game time stands still under the ad, so the closing is given paused time to finish.
    PausedSeconds(0.5);
    ASSERT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(UserData::Instance()->Coin(), 0);
    WatchRewardedAd();
    // Leaves time for a second payment to show up, if there were one.
    Seconds(5);
    EXPECT_EQ(UserData::Instance()->Coin(), 100);
    shop = OpenShop();
    EXPECT_EQ(shop->_coinTxt->text(), "100");
}

TEST_F(ShopTest, ALessTallScreenShowsTheShopSmaller) {
    struct Case {
        int width, height;
        float scale;
    };
    // Height over width is 1.78 in the first row, which keeps full size, and 1.33 in the second,
    // which shrinks the popup to 0.7.
    for (const Case& c : {Case{1080, 1920, 1}, Case{1440, 1920, 0.7f}}) {
        TearDown();
        SetUp();
        // Set after SetUp() and before Open(), so the shop opens at this size.
        engine::Screen::SetSize(c.width, c.height);
        Open(0, "000000");
        EXPECT_FLOAT_EQ(shop->_popup->localScale().x, c.scale) << c.width << " x " << c.height;
    }
}

}  // namespace
