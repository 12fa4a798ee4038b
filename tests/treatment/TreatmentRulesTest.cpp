// Rules of the treatment room, checked on the real game scene with the blue patient.
#include <gtest/gtest.h>

#include <set>

#include "TreatmentWorld.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/UserData.h"
#include "game/teeth/brushing/DirtyTooth.h"
#include "game/teeth/brushing/ToothBrush.h"
#include "game/teeth/tartar/HardTooth.h"
#include "game/teeth/tartar/Tartar.h"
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

// The screen rectangle a UI object covers now, its Transform's scale (the badge's pulse) included.
engine::Rect OnScreen(const engine::RectTransform& rt) {
    engine::Rect r = rt.rect();
    engine::Vec2 a = rt.transform().TransformPoint(r.min()), b = rt.transform().TransformPoint(r.max());
    return engine::Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

TEST_F(TreatmentRulesTest, TheInstrumentBadgeKeepsClearOfTheBackButtonWhileItPulsesOnEveryScreenShape) {
    auto* bar = Bar()->GetComponent<engine::RectTransform>();
    auto* badge = Bar()->_stepHint->gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = nullptr;
    for (engine::Transform* t = &Bar()->transform(); t && !canvas; t = t->parent()) canvas = t->gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    engine::Transform* backObj = canvas->transform().Find("BackButton");
    ASSERT_NE(backObj, nullptr);
    auto* back = backObj->gameObject().GetComponent<engine::RectTransform>();
    const engine::Vec2 screens[] = {{1080, 1920}, {1080, 2520}, {1440, 1920}};  // 9:16, 9:21, 3:4
    for (engine::Vec2 size : screens) {
        Bar()->SetupProgressBar(static_cast<int>(Configs::INSTRUMENT_TYPE::TWEEZERS));  // a new step: the badge pulses
        float widest = 0, nearest = 1e9f;
        for (int frame = 0; frame < 90; ++frame) {
            world->Step(kFrame);
            canvas->FitTo(size);
            for (engine::RectTransform* rt : {bar, badge, back}) rt->ApplyLayout();
            engine::Rect b = OnScreen(*badge), button = OnScreen(*back);
            widest = std::max(widest, b.width);
            // Apart along x or along y; the gap in screen pixels (negative: overlapping).
            nearest = std::min(nearest, std::max(b.xMin() - button.xMax(), button.yMin() - b.yMax()));
        }
        EXPECT_GT(widest, 1.7f * badge->rect().width * canvas->scaleFactor()) << size.x << " x " << size.y;
        EXPECT_GT(nearest, 10 * canvas->scaleFactor()) << size.x << " x " << size.y;
    }
}

TEST_F(TreatmentRulesTest, TheBarShowsTheBrushDesignChosenInTheShopOnlyForTheToothbrush) {
    const int brush = static_cast<int>(Configs::INSTRUMENT_TYPE::TOOTH_BRUSH);
    const int tweezers = static_cast<int>(Configs::INSTRUMENT_TYPE::TWEEZERS);
    for (int design : {-1, 0, 3, 5}) {
        SCOPED_TRACE("design " + std::to_string(design));
        UserData::Instance()->SetCurrentBrushId(design);
        Bar()->SetupProgressBar(brush);
        EXPECT_EQ(Bar()->_smallStepThumbnail->sprite(), Brush()->_spriteArr[static_cast<size_t>(design + 1)]);
        Bar()->SetupProgressBar(tweezers);
        EXPECT_EQ(Bar()->_smallStepThumbnail->sprite(), Bar()->_smallStepThumbnailArr[static_cast<size_t>(tweezers)]);
    }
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

TEST_F(TreatmentRulesTest, ABrushTakenAgainInFlightOrWhileTheTraySlidesInFollowsTheFingerAndEndsInItsSlot) {
    ToothBrush* brush = Brush();
    auto* look = brush->GetComponent<engine::SpriteRenderer>();
    int order = look->sortingOrder();
    Vec3 slot = brush->transform().localPosition();
    DirtyTooth* tooth = brush->_listDirtyTooth.back().get();
    auto& input = engine::Input::Get();
    Vec3 away = brush->transform().position() + Vec3{0, 2, 0};

    // Dropped far from the tray and taken again halfway home: it stays under the finger and brushes.
    input.Press(Screen(brush->transform().position()));
    world->Step(kFrame);
    input.Move(Screen(away));
    world->Step(kFrame);
    input.Release(Screen(away));
    Seconds(0.15);
    Vec3 midway = brush->transform().position();
    input.Press(Screen(midway));
    Seconds(0.5);  // past the end of the first flight
    EXPECT_NEAR(Vec3::Distance(brush->transform().position(), midway), 0, 0.02);
    input.Move(Screen(tooth->transform().position()));
    Seconds(1.1);
    EXPECT_TRUE(tooth->_isDone) << "the sensor was shut";
    EXPECT_EQ(look->sortingOrder(), order + 10);
    input.Release(Screen(tooth->transform().position()));
    Seconds(0.35);
    EXPECT_NEAR(Vec3::Distance(brush->transform().localPosition(), slot), 0, 1e-3);
    EXPECT_EQ(look->sortingOrder(), order);

    // Taken while its stage is still sliding in: let go after the slide, it flies to where the slot is now.
    patient->DoneSmallStep();  // the tartar stage comes next: out 0.6 s, a 1 s pause, in over 0.8 s
    InstrumentsController* tartar = patient->CurrentInstrument();
    Vec3 tartarSlot = tartar->transform().localPosition();
    Seconds(1.9);
    Vec3 trayAt = scene->_tray->position();
    input.Press(Screen(tartar->transform().position()));
    world->Step(kFrame);
    ASSERT_EQ(scene->GetPickingInstrument(), tartar);
    Seconds(1.0);
    EXPECT_GT(scene->_tray->position().y, trayAt.y + 0.1f);  // it was taken mid-slide
    input.Release(Screen(tartar->transform().position()));
    Seconds(0.35);
    EXPECT_NEAR(Vec3::Distance(tartar->transform().localPosition(), tartarSlot), 0, 1e-3);
}

TEST_F(TreatmentRulesTest, ALightShownAgainDuringItsBlinkStillGoesOutWhenDiscarded) {
    DirtyTooth* tooth = Brush()->_listDirtyTooth.back().get();
    engine::SpriteRenderer* light = tooth->transform().Find("Light")->gameObject().GetComponent<engine::SpriteRenderer>();
    Seconds(0.5);
    tooth->ShowLight();  // the next instrument lights the same tooth while it blinks
    Seconds(0.5);
    tooth->DiscardLight();
    Seconds(0.02);
    EXPECT_FLOAT_EQ(light->color().a, 0.0f);
    Seconds(3.0);  // two whole blinks later
    EXPECT_FLOAT_EQ(light->color().a, 0.0f);
}

TEST_F(TreatmentRulesTest, AScrapedToothTheScraperSlidesOffWhileScrapingTheNextCountsOnceAndTheNextIsScraped) {
    patient->DoneSmallStep();
    Seconds(3);  // the tartar stage is up
    auto* tartar = dynamic_cast<Tartar*>(patient->CurrentInstrument());
    ASSERT_NE(tartar, nullptr);
    HardTooth* first = tartar->_listHardTooth.back().get();
    HardTooth* next = tartar->_listHardTooth.front().get();
    Vec3 at = first->transform().position();
    next->transform().SetPosition(at + Vec3{0.6f, 0, 0});  // neighbours, as in a row of teeth
    auto& input = engine::Input::Get();
    input.Press(Screen(tartar->transform().position()));
    world->Step(kFrame);
    input.Move(Screen(at));
    Seconds(1.2);
    ASSERT_TRUE(first->_isDone);
    int stars = Plays("sounds/star_eff");
    // Between the two, onto the next one (its scraping starts), then off the first.
    input.Move(Screen(at + Vec3{0.3f, 0, 0}));
    Seconds(0.3);
    input.Move(Screen(at + Vec3{0.6f, 0, 0}));
    Seconds(1.5);
    EXPECT_TRUE(next->_isDone) << "the end of the first touch does not stop the work on the next";
    EXPECT_EQ(Plays("sounds/star_eff"), stars + 1);
    EXPECT_FLOAT_EQ(Bar()->percent(), 2 / 3.0f);
}

// Two cheers at once would be the loudest moment of the treatment: a stage's last step has the
// stage's own alone.
TEST_F(TreatmentRulesTest, EachStepEndsWithOneCheerAndTheStagesLastWithTheWinAlone) {
    StartPatient(1);
    int lastSteps = 0, otherSteps = 0;
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        const auto& stage = patient->CurrentBigStep()->SmallStep;
        const bool last = stage.back().get() == patient->CurrentInstrument();
        (last ? lastSteps : otherSteps)++;
        const int tasks = Plays("sounds/finish_task"), wins = Plays("sounds/win");
        patient->DoneSmallStep();
        EXPECT_EQ(Plays("sounds/finish_task"), tasks + (last ? 0 : 1));
        EXPECT_EQ(Plays("sounds/win"), wins + (last ? 1 : 0));
        Seconds(3.0);  // the next stage is up
    }
    EXPECT_GT(lastSteps, 0);
    EXPECT_GT(otherSteps, 0);
}

TEST_F(TreatmentRulesTest, AStepLightsTheTeethAmongItsTargetsUnlessContentNamesOthers) {
    auto lit = [](ToothController* tooth) {
        engine::Transform* light = tooth->transform().Find("Light");
        return light && light->gameObject().GetComponent<engine::SpriteRenderer>()->color().a > 0;
    };
    ToothBrush* brush = Brush();
    ASSERT_FALSE(brush->_listSickTooth.has_value());  // the shipped brush names none
    std::set<ToothController*> targets;
    for (const auto& tooth : brush->_listDirtyTooth) targets.insert(tooth.get());
    Seconds(0.5);  // half way up the first blink
    ToothController* other = nullptr;
    for (engine::Transform* child : patient->_teeth->children()) {
        auto* tooth = child->gameObject().GetComponent<ToothController>();
        EXPECT_EQ(lit(tooth), targets.count(tooth) == 1) << child->gameObject().name;
        if (!targets.count(tooth)) other = tooth;
    }
    ASSERT_NE(other, nullptr);
    brush->_listSickTooth = std::vector<engine::Ref<ToothController>>{engine::Ref<ToothController>(other)};
    EXPECT_EQ(brush->SickTeeth(), std::vector<ToothController*>{other});
    brush->ShowToothLight();
    Seconds(0.5);
    EXPECT_TRUE(lit(other));
}
