// Back, leave and confirm at every moment a child may press them, on the real game scene: the game
// always ends somewhere the child can go on from, and coins and counters are those of an untouched
// or a finished treatment, never of both and never twice.
#include <functional>

#include "TreatmentWorld.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/frame/Configs.h"
#include "game/frame/UserData.h"
#include "game/screens/EndGameUI.h"
#include "game/screens/Loading.h"
#include "game/screens/UIManager.h"
#include "game/screens/WarningPopup.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"
#include "game/treatment/TrashTray.h"
#include "game/treatment/Tray.h"

using Phase = SceneController::Phase;

namespace {

class LeavingTest : public TreatmentWorld {
public:
    void SetUp() override {
        StartAtHome(5);
        ASSERT_EQ(scene->phase(), Phase::Home);
    }
    static SceneController* Scene() { return SceneController::Instance(); }
    static UserData* user() { return UserData::Instance(); }
    WarningPopup* warning() const { return UIManager::Instance()->warningPopup(); }

    engine::Button& Child(engine::Component& root, const char* path) {
        return *root.transform().Find(path)->gameObject().GetComponent<engine::Button>();
    }
    void PressBack() {
        engine::Input::Get().PressBack();
        world->Step(kFrame);
    }

    // From home: the play button's loading screen, then the treatment, `after` seconds into it (by
    // 2 s the first stage is up on the tray).
    void Treat(double after = 2) {
        Scene()->OnClickPlay();
        for (int frame = 0; frame < 4 * 60 && Scene()->phase() != Phase::Treating; ++frame) world->Step(kFrame);
        ASSERT_EQ(Scene()->phase(), Phase::Treating);
        Seconds(after);
    }
    // Small steps done one after the other until the stage changes.
    void FinishStage() {
        Character* patient = Scene()->_currentCharacter.get();
        BigStep* stage = patient->CurrentBigStep();
        for (int step = 0; step < 20 && patient->CurrentBigStep() == stage; ++step) patient->DoneSmallStep();
    }
    // The patient's procedures report their small steps done, one after the other, giving each new
    // stage time to come up on the tray, until only the end is left.
    void FinishEverySmallStep() {
        Character* patient = Scene()->_currentCharacter.get();
        for (int step = 0; step < 60 && patient->CurrentInstrument() && !world->IsInvoking(*patient, "EndGameEffect"); ++step) {
            BigStep* stage = patient->CurrentBigStep();
            patient->DoneSmallStep();
            Seconds(patient->CurrentBigStep() == stage ? 0.1 : 1.8);
        }
        ASSERT_TRUE(world->IsInvoking(*patient, "EndGameEffect"));
    }
    void Decline() { Tap(Child(*Scene()->_endGameUI, "MainView/Continue")); }

    int Started() const { return engine::SettingsStore::Get().GetInt(Config::START_TIME_COUNT, 0); }
    int Finished() const { return user()->PlayingTimeCount(); }
    // Sounds other than music started from `since` (real seconds) on.
    int SoundsSince(double since) const {
        int n = 0;
        for (const auto& e : world->System<engine::AudioSystem>().Log())
            n += e.time >= since && e.source != "Music" && e.kind != engine::AudioEvent::Kind::Stop;
        return n;
    }
    bool InstrumentSoundPlaying() const {
        bool playing = false;
        for (const auto& e : world->System<engine::AudioSystem>().Log())
            if (e.source == "Instrument") playing = e.kind == engine::AudioEvent::Kind::Loop;
        return playing;
    }
};

// A walk-through first: Back in a treatment asks, "no" goes on, "yes" goes home after 0.7 s with the
// trays cleared, the patient gone and nothing counted.
TEST_F(LeavingTest, BackAsksFirstNoGoesOnAndYesLeavesTheRoomEmptyAndUncounted) {
    Treat();
    PressBack();
    Seconds(0.4);
    ASSERT_TRUE(warning()->gameObject().activeSelf());
    Tap(Child(*warning(), "Panel/No"));
    Seconds(0.4);
    EXPECT_FALSE(warning()->gameObject().activeSelf());
    EXPECT_EQ(Scene()->phase(), Phase::Treating);

    PressBack();
    Seconds(0.4);
    Tap(Child(*warning(), "Panel/Yes"));
    EXPECT_EQ(Scene()->phase(), Phase::Leaving);
    Seconds(0.6);
    EXPECT_EQ(Scene()->phase(), Phase::Leaving) << "the trays slide out first";
    Seconds(0.2);
    EXPECT_EQ(Scene()->phase(), Phase::Home);
    EXPECT_TRUE(Scene()->_homeUI->activeSelf());
    EXPECT_EQ(Scene()->_tray->childCount(), 0);
    EXPECT_EQ(Scene()->_characterParent->childCount(), 0);
    EXPECT_EQ(Started(), 1);
    EXPECT_EQ(Finished(), 0);
}

TEST_F(LeavingTest, BackAndConfirmOrCancelAtEveryMomentEndWhereTheChildCanGoOn) {
    enum class GoesOn { Home, Treating, ToTheEnd };  // where the game goes when the child stays
    struct Moment {
        const char* name;
        std::function<void(LeavingTest&)> reach;
        bool asks;  // Back opens the warning: a patient is in the room
        GoesOn goesOn;
    };
    auto finished = [](double after) {
        return [after](LeavingTest& t) {
            t.Treat();
            t.FinishEverySmallStep();
            t.Seconds(after);
        };
    };
    const Moment moments[] = {
        {"the tray coming up", [](LeavingTest& t) { t.Treat(0.5); }, true, GoesOn::Treating},
        {"an instrument held",
         [](LeavingTest& t) {
             t.Treat();
             engine::Vec3 at = t.Scene()->_currentCharacter->CurrentInstrument()->transform().position();
             engine::Input::Get().Press(engine::OrthoView::Current().WorldToScreen({at.x, at.y}));
             t.Seconds(0.3);
             ASSERT_NE(t.Scene()->GetPickingInstrument(), nullptr);
         },
         true, GoesOn::Treating},
        {"the tray going out for a stage change", [](LeavingTest& t) { t.Treat(); t.FinishStage(); t.Seconds(0.05); }, true, GoesOn::Treating},
        {"the next stage about to come up", [](LeavingTest& t) { t.Treat(); t.FinishStage(); t.Seconds(0.9); }, true, GoesOn::Treating},
        // Once the last step is done the treatment is finished: Back asks nothing and the reward comes.
        {"the wait before the end", finished(0.5), false, GoesOn::ToTheEnd},
        {"the end beginning", finished(1.2), false, GoesOn::ToTheEnd},
        {"the zoom-out", finished(1.8), false, GoesOn::ToTheEnd},
        {"the star burst", finished(3.3), false, GoesOn::ToTheEnd},
        {"the reward wheel opening", finished(4.2), false, GoesOn::ToTheEnd},
        {"the warning open as the last step is done",
         [](LeavingTest& t) {
             t.Treat();
             t.PressBack();
             t.Seconds(0.4);
             t.FinishEverySmallStep();
             t.Seconds(0.3);  // it fades out
             EXPECT_FALSE(t.warning()->gameObject().activeSelf()) << "nothing left to leave";
         },
         false, GoesOn::ToTheEnd},
        {"the reward wheel", finished(6), false, GoesOn::ToTheEnd},
        {"home after a finished treatment", [finished](LeavingTest& t) { finished(6)(t); t.Decline(); }, false, GoesOn::ToTheEnd},
        {"home before any treatment", [](LeavingTest&) {}, false, GoesOn::Home},
        {"a loading screen", [](LeavingTest& t) { t.Scene()->OnClickPlay(); t.Seconds(1); }, false, GoesOn::Treating},
        {"the warning closing",
         [](LeavingTest& t) {
             t.Treat();
             t.PressBack();
             t.Seconds(0.4);
             t.Tap(t.Child(*t.warning(), "Panel/No"));
         },
         false, GoesOn::Treating},
    };
    for (const Moment& m : moments)
        for (bool confirm : {true, false}) {
            SCOPED_TRACE(std::string(m.name) + (confirm ? ", confirmed" : ", cancelled"));
            TearDown();
            SetUp();
            m.reach(*this);
            int started = Started();
            PressBack();
            Seconds(0.1);
            PressBack();  // a second press while the warning fades in
            engine::Input::Get().Release({0, 0});  // the finger that held an instrument lets go
            Seconds(0.3);
            EXPECT_EQ(warning()->gameObject().activeSelf(), m.asks);
            if (warning()->gameObject().activeSelf()) Tap(Child(*warning(), confirm ? "Panel/Yes" : "Panel/No"));
            Seconds(1);
            double settled = world->time().unscaledTime;
            Seconds(8);  // whatever was scheduled has had its time
            if (Scene()->phase() == Phase::Reward) Decline();

            EXPECT_FALSE(warning()->gameObject().activeSelf());
            EXPECT_FALSE(Loading::Instance()->gameObject().activeSelf()) << "no loading picture left over";
            EXPECT_EQ(Started(), m.name == std::string("a loading screen") ? 1 : started) << "never started twice";
            if (confirm && m.asks) {
                EXPECT_EQ(Scene()->phase(), Phase::Home);
                EXPECT_TRUE(Scene()->_homeUI->activeSelf());
                EXPECT_FALSE(Scene()->_endGameUI->gameObject().activeSelf()) << "no reward screen over home";
                EXPECT_FALSE(Scene()->_endTaskUI->activeSelf());
                EXPECT_EQ(Scene()->_tray->childCount(), 0) << "no tray";
                EXPECT_FALSE(Scene()->_tray->gameObject().GetComponent<Tray>()->isShowing());
                EXPECT_FALSE(Scene()->_trashTray->gameObject().activeSelf());
                EXPECT_EQ(SoundsSince(settled), 0) << "no sound from the room";
                EXPECT_FALSE(InstrumentSoundPlaying());
                EXPECT_EQ(Finished(), 0) << "an abandoned treatment is never counted";
                EXPECT_EQ(user()->Coin(), 0) << "nor paid";
                EXPECT_EQ(user()->LastCharacterDone(), -1);
            } else if (m.goesOn == GoesOn::ToTheEnd) {
                EXPECT_EQ(Scene()->phase(), Phase::Home);
                EXPECT_EQ(Finished(), 1) << "counted once";
                EXPECT_GE(user()->Coin(), 10);
                EXPECT_LE(user()->Coin(), 14) << "paid once";
            } else {
                EXPECT_EQ(Scene()->phase(), m.goesOn == GoesOn::Home ? Phase::Home : Phase::Treating);
                EXPECT_EQ(Finished(), 0);
                EXPECT_EQ(user()->Coin(), 0);
            }
            // Wherever it ended, the game goes on: the bot takes over and finishes a treatment within
            // two minutes of game time.
            AutoPlayer& bot = world->System<AutoPlayer>();
            for (int frame = 0; frame < 120 * 60 && bot.treatmentsFinished() == 0; ++frame) world->Step(kFrame);
            EXPECT_EQ(bot.treatmentsFinished(), 1) << "a new treatment starts and finishes";
        }
}

TEST_F(LeavingTest, TwoLoadingScreensStartOneTreatment) {
    Scene()->OnClickPlay();
    Seconds(0.5);
    Scene()->OnClickPlay();
    Seconds(6);
    EXPECT_EQ(Started(), 1);
    EXPECT_EQ(user()->PlayTime(), 1);
}

TEST_F(LeavingTest, AStoredPatientThatDoesNotExistIsNotCountedAndTheFirstPatientIsTreated) {
    for (int stored : {-1, 6, 99}) {  // six patients: 0 to 5
        SCOPED_TRACE(stored);
        TearDown();
        SetUp();
        user()->SetCurrentCharIndex(stored);
        Treat();
        EXPECT_EQ(user()->CurrentCharIndex(), 0);
        ASSERT_NE(Scene()->_currentCharacter.get(), nullptr);
        EXPECT_EQ(Scene()->_characterParent->childCount(), 1);
        EXPECT_EQ(Started(), 1);
        EXPECT_EQ(user()->PlayTime(), 1);
    }
}

}  // namespace
