// The rising messages with their real-time guard, and the loading screen that opens the game.
#include "ScreensWorld.h"
#include "engine/ui/Image.h"
#include "game/frame/UserData.h"
#include "game/screens/Loading.h"
#include "game/screens/Toast.h"
#include "game/screens/UIManager.h"
#include "game/treatment/SceneController.h"

namespace {

// Starts the game scene before each test, so ui() can be used from the first line.
class ToastTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        Start();
    }
};

TEST_F(ToastTest, ASecondMessageWithinTheGuardIsDroppedAndOneAfterItShowsBeside) {
    ui()->ShowToast("one");
    Seconds(0.5);
    ui()->ShowToast("dropped");
    ASSERT_EQ(Toasts().size(), 1u);
    // 0.7 s after the first message, so the guard must end between 0.5 and 0.7 s. That the list
    // then holds "one" and "two" shows the middle message was dropped, not queued.
    Seconds(0.2);
    ui()->ShowToast("two");
    std::vector<Toast*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0]->_text->text(), "one");
    EXPECT_EQ(toasts[1]->_text->text(), "two");
    EXPECT_FALSE(toasts[0]->_icon->gameObject().activeSelf()) << "a message without a picture shows none";
    // The first toast is now 3.2 s old, past its 3.1 s life, and the second 2.5 s.
    Seconds(2.5);
    EXPECT_EQ(Toasts().size(), 1u) << "the first is gone after 3.1 s, the second still rises";
}

TEST_F(ToastTest, AToastAndItsGuardRunInRealTimeWhileTheGameIsPaused) {
    ui()->ShowToast("one");
    Toast* toast = Toasts().front();
    PausedSeconds(0.7);
    EXPECT_GT(toast->transform().localPosition().y, 100) << "it rises";
    ui()->ShowToast("two");
    EXPECT_EQ(Toasts().size(), 2u) << "the guard expired in real time";
    // 2.7 s of the 3.1 s have passed, so the first toast is near the end of both its rise and its
    // fade.
    PausedSeconds(2.0);
    EXPECT_GT(toast->transform().localPosition().y, 290) << "almost at the top";
    EXPECT_LT(toast->_canvasGroup->alpha(), 0.5f) << "fading out";
    PausedSeconds(0.5);
    EXPECT_EQ(Toasts().size(), 1u) << "destroyed after 3.1 s";
}

class LoadingTest : public ScreensWorld {};

TEST_F(LoadingTest, ALoadingScreenLastsARandomTimeWithinItsBounds) {
    Start();
    ReachHome();
    Loading* loading = Loading::Instance();
    struct Case {
        float min, max;
    };
    // The time is random, so the 2 to 3 s range is drawn three times; equal bounds must give
    // exactly that time.
    for (const Case& c : {Case{2, 3}, Case{2, 3}, Case{2, 3}, Case{2.5f, 2.5f}, Case{1, 1}}) {
        loading->LoadingScreen(c.min, c.max);
        float time = loading->_loadingTime;
        EXPECT_GE(time, c.min);
        EXPECT_LE(time, c.max);
        int frames = 0;
        // The frame limit ends the loop if the screen stays open; the time check below then fails
        // instead of the test hanging.
        while (loading->gameObject().activeSelf() && frames < 400) {
            world->Step(kFrame);
            ++frames;
        }
        // Frames are whole, so the count may miss the drawn time by a frame or so.
        EXPECT_NEAR(frames * kFrame, time, 1.5 * kFrame) << c.min << " to " << c.max;
        // Returns to Home so that the next row starts from the same place.
        scene()->ShowHomeUI();
    }
}

TEST_F(LoadingTest, TheBarFillsWhileTheToothRunsAlongIt) {
    Start();
    Loading* loading = Loading::Instance();
    engine::Transform& runner = loading->_loadingAnim->transform();
    EXPECT_LT(runner.localPosition().x, -330) << "it starts at the bar's left end";
    float duration = loading->_loadingTime;
    Seconds(duration / 2);
    float fill = loading->_loadingProgress->fillAmount();
    // Wide bounds, because the bar need not be half full at half time.
    EXPECT_GT(fill, 0.2f);
    EXPECT_LT(fill, 0.95f);
    // The bar runs from -350 to 350, so a fill of 0.5 puts the tooth at 0 and a full bar puts it
    // at 350.
    EXPECT_NEAR(runner.localPosition().x, -350 + 700 * fill, 15) << "the tooth keeps to the end of the fill";
    Seconds(duration / 2 + 0.1);
    EXPECT_NEAR(runner.localPosition().x, 350, 1);
}

TEST_F(LoadingTest, TheFirstLoadingEndsAtHomeAndEveryLaterOneInTheChosenTreatment) {
    Start();
    EXPECT_TRUE(Root("Loading")->activeSelf()) << "the game scene starts with it";
    Seconds(3.1);
    EXPECT_TRUE(Root("Home")->activeSelf());
    EXPECT_FALSE(scene()->_isPlaying);
    UserData::Instance()->SetCurrentCharIndex(3);
    Tap(*ButtonAt("Home", "Play"));
    Seconds(3.1);
    EXPECT_FALSE(Root("Home")->activeSelf());
    EXPECT_TRUE(scene()->_isPlaying);
    // Stops here when no character was made, since GetChild(0) below needs one.
    ASSERT_EQ(scene()->_characterParent->childCount(), 1);
    EXPECT_EQ(scene()->_characterParent->GetChild(0)->gameObject().name, "Orange");
}

}  // namespace
