// Rules of the treatment room, checked on the real game scene with the blue patient.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/UserData.h"
#include "game/teeth/brushing/DirtyTooth.h"
#include "game/teeth/brushing/ToothBrush.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Tray.h"

using engine::Vec3;

namespace {
struct TreatmentRulesTest : TreatmentWorld {
    void SetUp() override { StartPatient(0); }
    ToothBrush* Brush() { return dynamic_cast<ToothBrush*>(patient->CurrentInstrument()); }
    Tray* TheTray() { return scene->_tray->gameObject().GetComponent<Tray>(); }
};
}  // namespace

TEST_F(TreatmentRulesTest, TheTraySlidesInOnceAndAHiddenTrayStillClearsAndCallsBack) {
    EXPECT_TRUE(TheTray()->isShowing());
    int shows = Plays("sounds/table_show");
    TheTray()->Show(true, nullptr);
    EXPECT_EQ(Plays("sounds/table_show"), shows);  // already shown: nothing, no sound

    bool called = false;
    TheTray()->Show(false, [&] { called = true; });
    Seconds(0.55);
    EXPECT_FALSE(called);
    Seconds(0.1);
    EXPECT_TRUE(called);
    EXPECT_EQ(scene->_tray->childCount(), 0);
    called = false;
    TheTray()->Show(false, [&] { called = true; });  // hidden already: the slide still runs, then clears
    Seconds(0.65);
    EXPECT_TRUE(called);
}

TEST_F(TreatmentRulesTest, TheBarCelebratesOnlyWhenItsSharesReachNinetyFivePercent) {
    const struct {
        int calls;
        float share;
        bool celebrates;
    } cases[] = {{2, 1 / 3.0f, false}, {3, 1 / 3.0f, true}, {12, 1 / 12.0f, true}, {1, 1.5f, true}, {1, 0.9f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.calls) + " x " + std::to_string(c.share));
        Bar()->SetupProgressBar(0);
        Seconds(1.0);  // earlier celebrations have ended
        for (int i = 0; i < c.calls; ++i) Bar()->SetEffect(c.share, 0.4f);
        EXPECT_FLOAT_EQ(Bar()->percent(), std::min(1.0f, c.share) * static_cast<float>(c.calls));
        Seconds(0.45);
        EXPECT_EQ(Bar()->_effectDone->gameObject().activeSelf(), c.celebrates);
        EXPECT_EQ(Bar()->_progressEffect->gameObject().activeSelf(), c.celebrates);
    }
}

TEST_F(TreatmentRulesTest, ABigThumbnailIsFittedIntoTheHintFrame) {
    Bar()->SetupProgressBar(static_cast<int>(Configs::INSTRUMENT_TYPE::TOOTH_BRUSH));
    auto* thumb = Bar()->_smallStepThumbnail->GetComponent<engine::RectTransform>();
    float frame = Bar()->_stepHint->gameObject().GetComponent<engine::RectTransform>()->rect().width;
    // The brush picture is 223 x 154, wider than the frame: 0.7 of the frame wide, proportions kept.
    EXPECT_NEAR(thumb->sizeDelta().x, 0.7f * frame, 1e-3);
    EXPECT_NEAR(thumb->sizeDelta().y, 0.7f * frame * 154 / 223, 0.5);
    const engine::Sprite* before = Bar()->_smallStepThumbnail->sprite();
    Bar()->SetupProgressBar(99);  // no picture for it: the old one stays
    EXPECT_EQ(Bar()->_smallStepThumbnail->sprite(), before);
}

TEST_F(TreatmentRulesTest, ReleasingTheBrushEarlyFliesItBackLitAndBrushingTakesTenTicks) {
    ToothBrush* brush = Brush();
    ASSERT_NE(brush, nullptr);
    auto* look = brush->GetComponent<engine::SpriteRenderer>();
    int order = look->sortingOrder();
    Vec3 home = brush->transform().position();
    DirtyTooth* tooth = brush->_listDirtyTooth.back().get();

    auto& input = engine::Input::Get();
    input.Press(Screen(home));
    world->Step(kFrame);
    ASSERT_EQ(scene->GetPickingInstrument(), brush);
    EXPECT_EQ(look->sortingOrder(), order + 10);
    input.Move(Screen(tooth->transform().position()));
    // 0.9 s on the tooth leaves a trace of dirt; the tenth tick, at 1.0 s, cleans it.
    Seconds(0.95);
    EXPECT_FALSE(tooth->_isDone);
    EXPECT_GT(tooth->_dirty->color().a, 0.0f);
    Seconds(0.1);
    EXPECT_TRUE(tooth->_isDone);
    EXPECT_EQ(brush->_listDirtyTooth.size(), 3u);

    input.Release(Screen(tooth->transform().position()));
    Seconds(0.35);
    EXPECT_NEAR(Vec3::Distance(brush->transform().position(), home), 0, 1e-3);
    EXPECT_EQ(look->sortingOrder(), order);
    EXPECT_TRUE(brush->transform().Find("HighLight")->gameObject().activeSelf());
    EXPECT_EQ(patient->CurrentInstrument(), brush);  // not complete: the step goes on
}

TEST_F(TreatmentRulesTest, AnInstrumentOutsideTheStageIsNotItsLast) {
    ToothBrush* brush = Brush();
    EXPECT_TRUE(patient->IsLastInstrument(brush));
    InstrumentsController* tartar = patient->_listBigStep[1]->SmallStep[0].get();
    EXPECT_FALSE(patient->IsLastInstrument(tartar));
}

TEST_F(TreatmentRulesTest, TheGuideHandShowsAfterThreeSecondsAndGoesWhenTheBrushIsTaken) {
    engine::GameObject& hand = scene->_handTut->gameObject();
    ToothBrush* brush = Brush();
    EXPECT_FALSE(hand.activeSelf());
    Seconds(0.6);  // three seconds after the stage came onto the tray
    ASSERT_TRUE(hand.activeSelf());
    EXPECT_NEAR(Vec3::Distance(hand.transform().position(), brush->transform().position()), 0, 1e-3);
    Seconds(0.7 + 1.0);  // the pause, then the drag to the brush's next tooth
    EXPECT_NEAR(Vec3::Distance(hand.transform().position(), brush->GetTargetPos()), 0, 0.05);

    auto& input = engine::Input::Get();
    input.Press(Screen(brush->transform().position()));
    world->Step(kFrame);
    EXPECT_FALSE(hand.activeSelf());
    input.Release(Screen(brush->transform().position()));
    Seconds(0.3 + 1.9);  // the flight home, then not quite the two seconds of the re-armed wait
    EXPECT_FALSE(hand.activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(hand.activeSelf());
}

TEST_F(TreatmentRulesTest, TheHomeHandIsOnlyForFirstTimePlayers) {
    engine::GameObject& hand = scene->_handTutUI->gameObject();
    scene->ShowHomeUI();  // a treatment has been started: no hand
    Seconds(4);
    EXPECT_FALSE(hand.activeSelf());

    UserData::Instance()->SetIsFirstOpen(true);
    scene->ShowHomeUI();
    Seconds(1.55);  // it shows up after its first move
    EXPECT_TRUE(hand.activeSelf());
    Seconds(1.0 + 0.7);  // travels to the cards and taps, then hides
    EXPECT_FALSE(hand.activeSelf());
}
