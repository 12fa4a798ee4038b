// The gum surgery of the yellow patient, played with the finger: the needle's doses, the scalpel's
// two strokes, the cotton pads and the bin, the antiseptic spray. The first test walks through the
// whole surgery; read it first.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "game/mouth/antiseptic/Cotton.h"
#include "game/mouth/antiseptic/MedicalSpray.h"
#include "game/mouth/surgery/Knife.h"
#include "game/mouth/surgery/Needle.h"
#include "game/mouth/surgery/NeedlePoint.h"
#include "game/mouth/surgery/ToothSurgery.h"
#include "game/treatment/TrashTray.h"

using engine::Vec3;
using SurgeryState = Configs::TOOTH_SURGERY_STATE;

namespace {
struct GumSurgeryTest : TreatmentWorld {
    ToothSurgery* surgery = nullptr;

    void SetUp() override {
        StartPatient(static_cast<int>(Configs::CHARACTER_NAME::YELLOW));
        surgery = patient->_toothSurgery.get();
        ASSERT_NE(surgery, nullptr);
    }
    // Skips the small steps before `kind`'s, as if the child had done them.
    template <class T>
    T* SkipTo(Configs::INSTRUMENT_TYPE kind) {
        while (patient->CurrentInstrument()->Type() != kind) patient->DoneSmallStep();
        return Current<T>();
    }
    Vec3 Cut() { return patient->_pus->position(); }
    // Beside the close-up on the right, clear of every target, and a lane below it to get there.
    static constexpr Vec3 kSide{2.4f, 1.0f, 0};
    static constexpr float kLane = -1.4f;
    // Takes the instrument from the tray and brings it beside the close-up.
    void Take(InstrumentsController* instrument) {
        Vec3 at = instrument->transform().position();
        Press(at);
        ASSERT_EQ(scene->GetPickingInstrument(), instrument);
        Glide({Vec3{at.x, kLane, 0}, Vec3{kSide.x, kLane, 0}, kSide});
    }
    // From wherever the finger is to the bin, coming up into it from below.
    void ToBin() {
        Vec3 bin = scene->_trashTray->transform().position();
        Glide({Vec3{kSide.x, kLane, 0}, Vec3{bin.x, kLane, 0}, bin});
    }
    // Down across the cut's two marks, from above it to below it, and back up beside it.
    void Stroke() {
        Glide({Cut() + Vec3{0, 0.5f, 0}});
        Glide({Cut() - Vec3{0, 0.5f, 0}}, 0.4);
        Glide({Cut() + Vec3{-1.2f, -0.5f, 0}, Cut() + Vec3{-1.2f, 0.5f, 0}});
    }
    bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    bool BinShown() { return scene->_trashTray->gameObject().activeSelf(); }
    float Alpha(engine::Transform* t) { return t->gameObject().GetComponent<engine::SpriteRenderer>()->color().a; }
};
}  // namespace

TEST_F(GumSurgeryTest, TheSurgeryGoesFromTheFirstInjectionToTheClosedCloseUp) {
    // The stage opened the close-up over the darkened room.
    EXPECT_TRUE(surgery->gameObject().activeSelf());
    EXPECT_TRUE(scene->_blackMask->activeSelf());
    EXPECT_EQ(surgery->_state, SurgeryState::NEEDLE);

    // 1. The needle: a second on each point, the last one listed first, as the hand shows.
    auto* needle = Current<Needle>();
    ASSERT_NE(needle, nullptr);
    std::vector<engine::Ref<NeedlePoint>> points = needle->_listNeedlePoint.Targets();
    ASSERT_EQ(points.size(), 3u);
    Take(needle);
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        Glide({(*it)->transform().position()});
        Seconds(1.05);
        EXPECT_TRUE((*it)->GetNeedlePointDone());
        EXPECT_FALSE((*it)->_needleImg->gameObject().activeSelf());
    }
    // The last point shows where to cut while the needle is still held.
    EXPECT_EQ(surgery->_state, SurgeryState::FIRST_SURGERY);
    EXPECT_TRUE(Shown(surgery->_incisionTut.get()));
    EXPECT_NEAR(Bar()->percent(), 1, 1e-4);
    Release();
    Seconds(0.6);

    // 2. The scalpel: two strokes down across the cut.
    auto* knife = Current<Knife>();
    ASSERT_NE(knife, nullptr);
    Take(knife);
    Glide({Cut() + Vec3{0, 0.5f, 0}, Cut() + Vec3{0, 0.25f, 0}});
    Seconds(0.5);  // resting on the start mark cuts nothing: leaving it does
    EXPECT_EQ(surgery->_state, SurgeryState::FIRST_SURGERY);
    Glide({Cut() - Vec3{0, 0.5f, 0}}, 0.4);
    Glide({Cut() + Vec3{-1.2f, -0.5f, 0}, Cut() + Vec3{-1.2f, 0.5f, 0}});
    EXPECT_EQ(surgery->_state, SurgeryState::SECOND_SURGERY);
    EXPECT_TRUE(Shown(surgery->_incision.get()));
    EXPECT_EQ(surgery->_incision->sprite(), surgery->_listIncision[0]);
    Stroke();
    EXPECT_EQ(surgery->_incision->sprite(), surgery->_listIncision[1]);
    EXPECT_FALSE(Shown(surgery->_incisionTut.get()));
    EXPECT_TRUE(knife->_isDone);
    Seconds(1.0);  // the swelling gives way to the pus
    EXPECT_NEAR(surgery->_bump->localScale().x, 0, 1e-4);
    EXPECT_NEAR(surgery->_pus->localScale().x, 1, 1e-4);
    Release();
    Seconds(0.6);

    // 3. A cotton pad soaks up the pus and goes into the bin, which slides in for it.
    auto* pad = Current<Cotton>();
    ASSERT_NE(pad, nullptr);
    Take(pad);
    Glide({Cut()});
    EXPECT_TRUE(BinShown());
    Seconds(1.05);
    EXPECT_TRUE(pad->IsDone());
    EXPECT_EQ(Alpha(patient->_pus.get()), 0);
    ToBin();
    EXPECT_EQ(scene->GetPickingInstrument(), nullptr);  // thrown in: the drag is over
    Release();
    const int putDown = Plays("sounds/gear_down");
    Seconds(0.75);
    EXPECT_TRUE(pad->_isOnTrashTray);
    EXPECT_EQ(Plays("sounds/gear_down"), putDown + 1);  // heard landing
    Seconds(0.45);  // the other pad is clean: the bin slides out with the used one
    EXPECT_FALSE(BinShown());

    // 4. The antiseptic spray over the cut for two seconds heals it; the close-up closes.
    auto* spray = Current<MedicalSpray>();
    ASSERT_NE(spray, nullptr);
    Take(spray);
    Glide({Cut()});
    Seconds(2.05);
    EXPECT_EQ(surgery->_incision->color().a, 0);
    EXPECT_TRUE(spray->IsComplete());
    EXPECT_NEAR(Bar()->percent(), 1, 1e-4);
    Seconds(0.8 + 0.5);
    EXPECT_FALSE(surgery->gameObject().activeSelf());
    EXPECT_FALSE(scene->_blackMask->activeSelf());  // the next stages are played in the light
    Release();
    Seconds(0.6);
    EXPECT_EQ(patient->CurrentBigStep(), patient->_listBigStep[1].get());
}

TEST_F(GumSurgeryTest, APointTakesTenDosesOverAnyNumberOfTouchesAndTheSyringeRefillsBetween) {
    const struct {
        std::vector<double> touches;  // seconds on the point, the needle lifted off between them
        int percentLeft;
        int injectionSounds;
    } cases[] = {
        {{1.05}, 0, 1},
        {{0.4}, 50, 1},
        {{0.4, 0.4}, 0, 2},
        {{0.25, 0.25, 0.25, 0.35}, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.touches.size()) + " touches, " + std::to_string(c.touches[0]) + " s first");
        SetUp();
        auto* needle = Current<Needle>();
        NeedlePoint* point = needle->_listNeedlePoint.back().get();
        int sounds = Plays("sounds/injection_needle");
        Take(needle);
        for (double seconds : c.touches) {
            Glide({point->transform().position()});
            Seconds(seconds);
            Glide({kSide});
            // Off the point, the syringe is full again and draws its plunger back.
            EXPECT_EQ(needle->percent(), 100);
            EXPECT_EQ(needle->_anim->state().GetCurrent(0)->animationName(), "hut");
        }
        EXPECT_EQ(point->_percent, c.percentLeft);
        EXPECT_EQ(point->GetNeedlePointDone(), c.percentLeft == 0);
        EXPECT_EQ(Plays("sounds/injection_needle") - sounds, c.injectionSounds);
        EXPECT_NEAR(Bar()->percent(), c.percentLeft == 0 ? 1.0f / 3 : 0, 1e-4);
        // A done point takes nothing more.
        if (point->GetNeedlePointDone()) {
            Glide({point->transform().position()});
            Seconds(0.3);
            EXPECT_EQ(point->_percent, 0);
        }
        Release();
        TearDown();
    }
}

TEST_F(GumSurgeryTest, TheScalpelCountsAStrokeOnlyWhenItLeavesTheStartMarkAndThenTheEndMark) {
    const struct {
        const char* what;
        bool injected;
        int strokes;
        SurgeryState state;
        float progress;
        int knifeSounds;
    } cases[] = {
        {"before the injections nothing cuts", false, 2, SurgeryState::NEEDLE, 0, 0},
        {"one stroke is the first half of the cut", true, 1, SurgeryState::SECOND_SURGERY, 0.5f, 2},
        {"two strokes finish the cut", true, 2, SurgeryState::SECOND_SURGERY, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        auto* knife = SkipTo<Knife>(Configs::INSTRUMENT_TYPE::KNIFE);
        if (c.injected) surgery->Step1();
        int sounds = Plays("sounds/knife");
        Take(knife);
        for (int i = 0; i < c.strokes; ++i) Stroke();
        EXPECT_EQ(surgery->_state, c.state);
        EXPECT_NEAR(Bar()->percent(), c.progress, 1e-4);
        EXPECT_EQ(knife->_isDone, c.progress == 1);
        // Leaving the end mark sounds on every stroke once the cut is open.
        EXPECT_EQ(Plays("sounds/knife") - sounds, c.knifeSounds);
        Release();
        TearDown();
    }
}

TEST_F(GumSurgeryTest, DirtyPadsGoOnlyIntoTheBinAndTheBinWaitsForTheOtherDirtyPad) {
    // The cut made with the scalpel still on the tray ends the scalpel's step at once.
    SkipTo<Knife>(Configs::INSTRUMENT_TYPE::KNIFE);
    surgery->Step1();
    surgery->Step2();
    surgery->Step3();
    auto* pad = Current<Cotton>();
    ASSERT_NE(pad, nullptr);
    Cotton* spare = pad->_listOtherCotton[0].get();
    ASSERT_FALSE(spare->_isNeedOrder);  // the spare works out of turn
    Seconds(1.0);

    // A clean pad over the bin is not thrown away.
    scene->ShowTrashTray(true);
    Seconds(0.7);
    Take(pad);
    ToBin();
    EXPECT_EQ(scene->GetPickingInstrument(), pad);
    // A touch of the pus is enough: the pad soaks it up in a second and is dirty.
    Glide({kSide, Cut(), kSide});
    Seconds(1.0);
    EXPECT_TRUE(pad->IsDone());
    EXPECT_EQ(Alpha(patient->_pus.get()), 0);
    // Let go anywhere else, a dirty pad flies back to the tray, dirty, and can be taken again.
    Release();
    Seconds(0.4);
    EXPECT_TRUE(pad->_isOnTray);
    EXPECT_TRUE(pad->IsDone());

    // The spare soaks up what is left too; the first pad goes in and the bin waits for the spare.
    Take(spare);
    Glide({Cut()});
    Seconds(1.05);
    Glide({kSide});
    Release();
    Seconds(0.4);
    EXPECT_TRUE(spare->IsDone());
    Take(pad);
    ToBin();
    Release();
    Seconds(0.75);
    EXPECT_TRUE(pad->_isOnTrashTray);
    EXPECT_EQ(patient->CurrentInstrument()->Type(), Configs::INSTRUMENT_TYPE::MEDICAL_SPRAY);
    Seconds(0.5);
    EXPECT_TRUE(BinShown());
    float progress = Bar()->percent();
    // A pad in the bin is there for good: a finger on it takes nothing out.
    Vec3 inBin = pad->transform().position();
    Press(inBin);
    EXPECT_EQ(scene->GetPickingInstrument(), nullptr);
    Release();
    Seconds(0.5);
    EXPECT_EQ(pad->transform().position(), inBin);

    // The spare goes in after the cotton step is over: the bin slides out, and the spray's step
    // goes on untouched.
    Take(spare);
    ToBin();
    Release();
    Seconds(0.75);
    EXPECT_TRUE(spare->_isOnTrashTray);
    EXPECT_EQ(patient->CurrentInstrument()->Type(), Configs::INSTRUMENT_TYPE::MEDICAL_SPRAY);
    EXPECT_EQ(Bar()->percent(), progress);
    Seconds(0.45);
    EXPECT_FALSE(BinShown());
}

TEST_F(GumSurgeryTest, TheSprayKeepsTheHealingReachedAndItsTenthFadeHealsTheCut) {
    auto* spray = SkipTo<MedicalSpray>(Configs::INSTRUMENT_TYPE::MEDICAL_SPRAY);
    surgery->Step1();
    surgery->Step2();
    engine::SpriteRenderer* cut = surgery->_incision.get();
    Take(spray);
    Glide({Cut()}, 0);  // at once, so the count below does not hang on where the tray puts the spray
    Seconds(1.1);  // five fades of 0.1, one each 0.2 s on the cut
    EXPECT_NEAR(cut->color().a, 0.5f, 1e-4);
    EXPECT_TRUE(spray->_mist->activeSelf());
    // Off the cut the healing waits where it is.
    Glide({kSide});
    Seconds(1.0);
    EXPECT_NEAR(cut->color().a, 0.5f, 1e-4);
    EXPECT_FALSE(spray->_mist->activeSelf());
    // Let go over the cut (its last fade may still land), it stops and rests on the tray.
    Glide({Cut()});
    Seconds(0.45);
    Release();
    Seconds(1.0);
    float left = cut->color().a;
    EXPECT_NEAR(left, 0.25f, 0.06f);
    Seconds(1.0);
    EXPECT_EQ(cut->color().a, left);
    EXPECT_FALSE(spray->_mist->activeSelf());
    EXPECT_EQ(spray->_anim->state().GetCurrent(0)->animationName(), "idle");

    // Coming back finishes it: the tenth fade in all heals the cut.
    int fades = static_cast<int>(left * 10 + 0.5f);
    Take(spray);
    Glide({Cut()});
    Seconds(0.2 * (fades - 1) + 0.05);
    EXPECT_NEAR(cut->color().a, 0.1f, 1e-4);
    EXPECT_FALSE(spray->IsComplete());
    Seconds(0.2);
    EXPECT_EQ(cut->color().a, 0);
    EXPECT_TRUE(spray->IsComplete());
    EXPECT_FALSE(spray->_mist->activeSelf());

    // Over the healed cut the spray stays quiet.
    Glide({kSide, Cut()});
    Seconds(0.5);
    EXPECT_FALSE(spray->_mist->activeSelf());
}
