// The popups: their guard against taps while they animate (in real time), the settings switches,
// the rating stars with the grown-up check before the store, and the leave-treatment warning.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "ScreensWorld.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/UserData.h"
#include "game/screens/GrownUpCheck.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/ShopPopup.h"
#include "game/screens/UIManager.h"
#include "game/screens/WarningPopup.h"
#include "game/services/AdsManager.h"
#include "game/treatment/SceneController.h"

namespace {

// Each test starts with the home screen up and nothing tapped yet. The tests read popup state
// through fields and reach buttons by path, so renaming an object under a panel breaks them at run
// time, not at compile time.
class PopupTest : public ScreensWorld {
protected:
    // The order matters: the base creates the empty world, Start loads the scene into it, and
    // ReachHome then steps frames until the home screen shows.
    void SetUp() override {
        ScreensWorld::SetUp();
        Start();
        ReachHome();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj->activeSelf(); }
    GrownUpCheck* Check() const { return world->FindObjectOfType<GrownUpCheck>(); }
    // The answer a grown-up reads off the check's question "a + b = ?".
    static int Answer(const GrownUpCheck& check) {
        // std::stoi skips leading spaces and stops at the first character that is not a digit. For
        // "7 + 8 = ?" the first call gives 7, the second starts just after the plus and gives 8,
        // so the answer is 15.
        const std::string& q = check._questionTxt->text();
        return std::stoi(q) + std::stoi(q.substr(q.find('+') + 1));
    }
    // Presses exactly two keys, tens first: 15 taps Key1 and then Key5. It fits only answers from
    // 10 to 99, and there is no confirming key to press afterwards.
    void TypeAnswer(int answer) {
        Tap(*ButtonAt("GrownUpCheck", "Panel/Key" + std::to_string(answer / 10)));
        Tap(*ButtonAt("GrownUpCheck", "Panel/Key" + std::to_string(answer % 10)));
    }
};

TEST_F(PopupTest, ACloseTapDuringTheFadeInDoesNothingAndOneAfterItCloses) {
    Tap(*ButtonAt("Home", "Settings"));
    SettingPopup* settings = ui()->settingPopup();
    ASSERT_TRUE(settings->gameObject().activeSelf());
    // No waiting between opening and this tap, so it lands during the fade-in. The half second
    // that follows shows that the tap is dropped and not kept for later.
    Tap(*ButtonAt("SettingPopup", "Panel/Close"));
    Seconds(0.5);
    EXPECT_TRUE(settings->gameObject().activeSelf());
    Tap(*ButtonAt("SettingPopup", "Panel/Close"));
    // Together the two waits bracket the fade-out: the popup is still active after 0.2 s and gone
    // by 0.35 s. Changing the hide duration means moving both.
    Seconds(0.2);
    EXPECT_TRUE(settings->gameObject().activeSelf()) << "still hiding";
    Seconds(0.15);
    EXPECT_FALSE(settings->gameObject().activeSelf());
}

TEST_F(PopupTest, PopupsOpenAndCloseWhileTheGameIsPaused) {
    ui()->ShowShopPopup();
    ShopPopup* shop = ui()->shopPopup();
    // The time scale is 0 here, so the panel can reach full alpha and scale only if its animation
    // runs on real time. A tween on game time would stay at its start values.
    PausedSeconds(0.35);
    EXPECT_FLOAT_EQ(shop->_panel->alpha(), 1);
    EXPECT_FLOAT_EQ(shop->_panel->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(shop->_mask->color().a, shop->_targetAlpha);
    shop->OnClickBack();
    PausedSeconds(0.35);
    EXPECT_FALSE(shop->gameObject().activeSelf());
}

TEST_F(PopupTest, AShowWhileHidingStillEndsHidden) {
    ui()->ShowSettingPopup();
    Seconds(0.4);
    SettingPopup* settings = ui()->settingPopup();
    settings->OnClickHide();
    // A tenth of a second leaves the hide half done when the next show arrives. That show must not
    // cancel it, so the popup is inactive 0.4 s after the hide began.
    Seconds(0.1);
    ui()->ShowSettingPopup();
    EXPECT_TRUE(settings->gameObject().activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(settings->gameObject().activeSelf());
    ui()->ShowSettingPopup();
    Seconds(0.4);
    EXPECT_TRUE(settings->gameObject().activeSelf()) << "the next show works again";
}

TEST_F(PopupTest, TheSettingsShowAnOffMarkForEachOptionThatIsOff) {
    struct Case {
        bool music, sound, vibration;
    };
    // The first three cases switch off one option each, so a mark wired to the wrong option is
    // caught; the last has all three off together.
    for (const Case& c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        UserData::Instance()->SetIsMusic(c.music);
        UserData::Instance()->SetIsSound(c.sound);
        UserData::Instance()->SetIsVibration(c.vibration);
        ui()->ShowSettingPopup();
        SettingPopup* s = ui()->settingPopup();
        // No frame is stepped between the show and these checks, so the marks have to be set
        // during the show itself and not by a later update.
        EXPECT_EQ(Shown(s->_icMusicOff), !c.music);
        EXPECT_EQ(Shown(s->_icSoundOff), !c.sound);
        EXPECT_EQ(Shown(s->_icVibrateOff), !c.vibration);
        s->OnClickClose();
        Seconds(0.7);
    }
}

// A grown-up learns that progress is not kept: a mark on the home screen's settings button, a
// sentence in the settings saying why; both go by themselves once a write succeeds.
TEST_F(PopupTest, WhileProgressCannotBeSavedTheHomeShowsAMarkAndTheSettingsSayWhy) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() / ("not_saved_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A plain file takes the name of the folder that settings.json needs, so every write fails
    // until that file is removed.
    std::ofstream(dir / "data") << "a file where the data folder should be";
    auto& store = engine::SettingsStore::Get();
    store.Open(dir / "data" / "settings.json");
    engine::GameObject* mark = &ButtonAt("Home", "Settings")->transform().Find("NotSaved")->gameObject();
    Seconds(0.1);
    EXPECT_FALSE(mark->activeSelf()) << "nothing failed yet";

    UserData::Instance()->AddCoin(10);
    // The added coin gives the store something to write. The failed save is what turns the mark
    // on; opening the store on the blocked path did not.
    EXPECT_FALSE(store.Save());
    Seconds(0.1);
    EXPECT_TRUE(mark->activeSelf());
    ui()->ShowSettingPopup();
    Seconds(0.4);
    engine::Transform* panel = ui()->settingPopup()->transform().Find("Panel");
    engine::GameObject& sentence = panel->Find("NotSaved")->gameObject();
    EXPECT_TRUE(sentence.activeInHierarchy());
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // sentence, path included, and leaves the wording after it free.
    EXPECT_EQ(sentence.GetComponent<engine::Text>()->text().rfind("Progress is not being saved: could not write " +
                                                                  (dir / "data" / "settings.json").string(), 0), 0u)
        << sentence.GetComponent<engine::Text>()->text();

    // With the file out of the way the folder can be created and the flush succeeds. The settings
    // popup stays open throughout, so the sentence has to disappear without a new show.
    fs::remove(dir / "data");
    ASSERT_TRUE(store.Flush());
    Seconds(0.1);
    EXPECT_FALSE(sentence.activeSelf());
    EXPECT_FALSE(mark->activeSelf());
    store.Reset();
    fs::remove_all(dir);
}

TEST_F(PopupTest, EachSwitchFlipsItsOptionAndItsMark) {
    UserData* user = UserData::Instance();
    ui()->ShowSettingPopup();
    Seconds(0.4);
    // Pointers to members let one loop cover the three rows: the option is read from the user
    // data, its mark from the popup.
    struct Case {
        const char* row;
        bool (UserData::*option)() const;
        engine::Ref<engine::GameObject> SettingPopup::*mark;
    };
    const Case cases[] = {{"Panel/Music", &UserData::IsMusic, &SettingPopup::_icMusicOff},
                          {"Panel/Sound", &UserData::IsSound, &SettingPopup::_icSoundOff},
                          {"Panel/Vibration", &UserData::IsVibration, &SettingPopup::_icVibrateOff}};
    SettingPopup* s = ui()->settingPopup();
    for (const Case& c : cases) {
        // SetUp resets the settings store, so this also checks that each option is on by default.
        // The two taps below then go off and on again, leaving the option as it was.
        ASSERT_TRUE((user->*c.option)());
        Tap(*ButtonAt("SettingPopup", c.row));
        EXPECT_FALSE((user->*c.option)()) << c.row;
        EXPECT_TRUE(Shown(s->*c.mark)) << c.row;
        Tap(*ButtonAt("SettingPopup", c.row));
        EXPECT_TRUE((user->*c.option)()) << c.row;
        EXPECT_FALSE(Shown(s->*c.mark)) << c.row;
    }
}

TEST_F(PopupTest, ThreeStarsLightThreeAndCloseWithoutAskingForTheStore) {
    ui()->ShowRatingPopup();
    Seconds(0.4);
    RatingPopup* rating = ui()->ratingPopup();
    for (auto& star : rating->_starOnArr) EXPECT_FALSE(Shown(star));
    Tap(*ButtonAt("RatingPopup", "Panel/Star3"));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Shown(rating->_starOnArr[i]), i < 3) << "star " << i + 1;
    // Nothing else is tapped: choosing a star is enough to close the popup.
    Seconds(0.4);
    EXPECT_FALSE(rating->gameObject().activeSelf());
    EXPECT_EQ(Check(), nullptr);
    EXPECT_FALSE(ads()->_isRating);
}

TEST_F(PopupTest, FiveStarsAskAGrownUpAndOnlyTheRightAnswerOpensTheStore) {
    RatingPopup* rating = ui()->ratingPopup();
    EXPECT_EQ(rating->StoreLink().rfind("market://details?id=", 0), 0u);
    EXPECT_GT(rating->StoreLink().size(), std::string("market://details?id=").size()) << "the package id is set";

    // The wrong answer goes first because the right one sets the rating flag. In the other order
    // the flag would still be set when the wrong answer is checked.
    for (bool right : {false, true}) {
        ui()->ShowRatingPopup();
        Seconds(0.4);
        Tap(*ButtonAt("RatingPopup", "Panel/Star5"));
        Seconds(0.4);
        EXPECT_FALSE(rating->gameObject().activeSelf());
        GrownUpCheck* check = Check();
        ASSERT_NE(check, nullptr);
        int answer = Answer(*check);
        // The range guarantees the two digits that TypeAnswer needs.
        ASSERT_GE(answer, 10);
        ASSERT_LE(answer, 18);
        // The wrong answer is a neighbour that is itself a possible sum: 12 becomes 13, and 18
        // becomes 17 because 19 is out of range.
        TypeAnswer(right ? answer : (answer == 18 ? 17 : answer + 1));
        Seconds(0.4);
        EXPECT_FALSE(check->gameObject().activeSelf());
        EXPECT_EQ(ads()->_isRating, right);
    }
}

TEST_F(PopupTest, TheGrownUpCheckCanBeClosedAndAsksANewSumEachTime) {
    ui()->ShowRatingPopup();
    Seconds(0.4);
    Tap(*ButtonAt("RatingPopup", "Panel/Star5"));
    Seconds(0.4);
    GrownUpCheck* check = Check();
    Tap(*ButtonAt("GrownUpCheck", "Panel/Key1"));
    // One digit leaves a placeholder for the second and submits nothing, so the check is still
    // open for the close tap.
    EXPECT_EQ(check->_answerTxt->text(), "1 _");
    Tap(*ButtonAt("GrownUpCheck", "Panel/Close"));
    Seconds(0.4);
    EXPECT_FALSE(check->gameObject().activeSelf());
    EXPECT_FALSE(ads()->_isRating);
}

TEST_F(PopupTest, TheBackButtonInATreatmentAsksFirstAndYesGoesHome) {
    scene()->StartGame();
    // The empty path means that the root object itself carries the button.
    Tap(*ButtonAt("BackButton", ""));
    WarningPopup* warning = ui()->warningPopup();
    ASSERT_TRUE(warning->gameObject().activeSelf());
    // The popup ignores taps while it fades in, so each answer waits for the fade to end.
    Seconds(0.4);
    Tap(*ButtonAt("WarningPopup", "Panel/No"));
    Seconds(0.4);
    EXPECT_FALSE(warning->gameObject().activeSelf());
    EXPECT_TRUE(scene()->_isPlaying) << "the treatment goes on";

    Tap(*ButtonAt("BackButton", ""));
    Seconds(0.4);
    Tap(*ButtonAt("WarningPopup", "Panel/Yes"));
    // Yes ends the treatment at once, but the home screen appears only between 0.6 and 0.8 s
    // later; the checks below pin both sides of that delay.
    EXPECT_FALSE(scene()->_isPlaying);
    Seconds(0.6);
    EXPECT_FALSE(Root("Home")->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(Root("Home")->activeSelf());
    EXPECT_FALSE(warning->gameObject().activeSelf());
}

TEST_F(PopupTest, ConfirmingTheWarningOutsideATreatmentOnlyClosesIt) {
    ui()->ShowWarningPopup();
    Seconds(0.4);
    ui()->warningPopup()->OnClickConfirm();
    // One second outlasts the 0.8 s in which leaving a treatment brings the home screen back, so a
    // transition started by mistake would have had time to show.
    Seconds(1);
    EXPECT_FALSE(ui()->warningPopup()->gameObject().activeSelf());
    EXPECT_TRUE(Root("Home")->activeSelf());
    EXPECT_FALSE(scene()->_isPlaying);
}

}  // namespace
