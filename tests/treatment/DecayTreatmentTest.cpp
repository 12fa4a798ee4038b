// Treating decayed teeth on the green patient: the drill takes the decay out, the spatula fills the
// hole with yellow composite, the curing light hardens it and the tooth looks healthy again.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "game/teeth/decay/DecayTooth.h"
#include "game/teeth/decay/Drill.h"
#include "game/teeth/decay/MedicalCement.h"
#include "game/teeth/decay/UVLight.h"
#include "game/treatment/BigStep.h"

using engine::Vec3;
using DecayState = Configs::DECAY_TOOTH_STATE;

namespace {
struct DecayTreatmentTest : TreatmentWorld {
    Drill* drill = nullptr;
    MedicalCement* cement = nullptr;
    UVLight* uvLight = nullptr;
    std::vector<DecayTooth*> teeth;  // in the drill's list order

    void SetUp() override {
        StartAtInstrument(static_cast<int>(Configs::CHARACTER_NAME::GREEN), Configs::INSTRUMENT_TYPE::DRILL);
        BigStep* stage = patient->CurrentBigStep();
        ASSERT_EQ(stage->SmallStep.size(), 3u);
        drill = dynamic_cast<Drill*>(stage->SmallStep[0].get());
        cement = dynamic_cast<MedicalCement*>(stage->SmallStep[1].get());
        uvLight = dynamic_cast<UVLight*>(stage->SmallStep[2].get());
        ASSERT_TRUE(drill && cement && uvLight);
        teeth.clear();
        for (auto& tooth : drill->_listDecayTooth) teeth.push_back(tooth.get());
        ASSERT_EQ(teeth.size(), 2u);
    }
    // The look shown, by state index: 0 the filling, 1 the hole, 2 the decay; -1 for none.
    int Look(DecayTooth* tooth) {
        int shown = -1;
        for (size_t i = 0; i < tooth->_listLayer.size(); ++i)
            if (tooth->_listLayer[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : 99;
        return shown;
    }
    Vec3 At(DecayTooth* tooth) { return tooth->transform().position(); }
    Vec3 Away() { return {0.3f, -0.8f, 0}; }  // inside the mouth, off every tooth
    Vec3 Box() { return patient->CurrentBigStep()->transform().Find("CementBox")->position(); }
    bool Current(InstrumentsController* instrument) { return patient->CurrentInstrument() == instrument; }
};
}  // namespace

// The walk-through: both teeth through the three instruments, with the timing a child feels.
TEST_F(DecayTreatmentTest, EachToothIsDrilledThenFilledThenCuredAndEachInstrumentEndsWithItsList) {
    DecayTooth* first = teeth.back();  // the guide hand's target comes first
    DecayTooth* second = teeth.front();
    EXPECT_EQ(Look(first), 2);  // the decay shows

    // The drill: ten ticks of 0.05 s on the tooth; the whine starts with the touch.
    Hold(*drill, At(first));
    Seconds(0.4);
    EXPECT_EQ(first->DecayToothState(), DecayState::DECAY);
    EXPECT_GT(first->_percentDecay, 0);
    EXPECT_EQ(Plays("sounds/drill"), 1);
    Seconds(0.15);
    EXPECT_EQ(first->DecayToothState(), DecayState::DRILLED);
    EXPECT_EQ(Look(first), 1);  // the hole
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.5f);
    // Lifted off halfway, the second tooth keeps what was drilled and goes on from there.
    MoveTo(At(second));
    Seconds(0.2);
    MoveTo(Away());
    int left = second->_percentDecay;
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 100);
    Seconds(0.5);
    EXPECT_EQ(second->_percentDecay, left);
    MoveTo(At(second));
    Seconds(0.05 * left / 10 + 0.05);
    EXPECT_EQ(second->DecayToothState(), DecayState::DRILLED);
    EXPECT_FLOAT_EQ(Bar()->percent(), 1.0f);
    Release();
    Seconds(0.6);  // it slides off and the spatula is next
    EXPECT_FALSE(drill->gameObject().activeSelf());
    ASSERT_TRUE(Current(cement));
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.0f);

    // The spatula: one load fills one tooth at the touch.
    Seconds(0.5);
    Hold(*cement, At(first));
    world->Step(kFrame);  // the touch reports
    EXPECT_EQ(first->DecayToothState(), DecayState::YELLOW);
    EXPECT_EQ(Look(first), 0);  // the yellow filling
    EXPECT_FALSE(cement->_isCement);
    EXPECT_FALSE(cement->_cement->activeSelf());
    EXPECT_EQ(Plays("sounds/composite_resin"), 1);  // pressed in with a blop
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.5f);
    MoveTo(At(second));
    EXPECT_EQ(second->DecayToothState(), DecayState::DRILLED);  // empty: nothing to press in
    // Dipped in the pot it loads with a blop (the first one over by then); dipped again while
    // loaded it stays silent.
    Seconds(0.2);
    MoveTo(Box());
    EXPECT_TRUE(cement->_isCement);
    EXPECT_EQ(Plays("sounds/composite_resin"), 2);
    MoveTo(Away());
    MoveTo(Box());
    EXPECT_EQ(Plays("sounds/composite_resin"), 2);
    MoveTo(At(second));
    EXPECT_EQ(second->DecayToothState(), DecayState::YELLOW);
    EXPECT_EQ(Plays("sounds/composite_resin"), 3);
    EXPECT_FLOAT_EQ(Bar()->percent(), 1.0f);
    Release();
    Seconds(0.6);
    ASSERT_TRUE(Current(uvLight));

    // The curing light: ten ticks of 0.1 s harden the filling, and the tooth looks healthy.
    Seconds(0.5);
    Hold(*uvLight, At(first));
    Seconds(0.85);
    EXPECT_FALSE(first->_isDone);
    EXPECT_EQ(Plays("sounds/purple_light"), 1);
    Seconds(0.2);
    EXPECT_TRUE(first->_isDone);
    EXPECT_EQ(Look(first), -1);
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.5f);
    MoveTo(At(second));
    Seconds(1.1);
    EXPECT_TRUE(second->_isDone);
    EXPECT_FLOAT_EQ(Bar()->percent(), 1.0f);
    Release();
    Seconds(0.6);
    EXPECT_FALSE(Current(uvLight));  // the stage is over
}

// What each instrument leaves alone: a tooth in any other state than the one it works on.
TEST_F(DecayTreatmentTest, EachInstrumentLeavesAToothInAnyOtherStateAlone) {
    enum class Prepared { Decayed, Drilled, Filled, Cured };
    const struct {
        const char* what;
        int instrument;  // 0 drill, 1 spatula, 2 light
        Prepared tooth;
        bool loaded;  // the spatula
    } cases[] = {
        {"drill on a drilled tooth", 0, Prepared::Drilled, true},
        {"drill on a filled tooth", 0, Prepared::Filled, true},
        {"spatula on a decayed tooth", 1, Prepared::Decayed, true},
        {"empty spatula on a drilled tooth", 1, Prepared::Drilled, false},
        {"spatula on a filled tooth", 1, Prepared::Filled, true},
        {"light on a decayed tooth", 2, Prepared::Decayed, true},
        {"light on a drilled tooth", 2, Prepared::Drilled, true},
        {"light on a cured tooth", 2, Prepared::Cured, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases) {  // a fresh patient for each case
            TearDown();
            SetUp();
        }
        InstrumentsController* instruments[] = {drill, cement, uvLight};
        DecayTooth* tooth = teeth[0];
        if (c.tooth != Prepared::Decayed)
            for (int tick = 0; tick < 10; ++tick) tooth->DrillTooth(drill);
        if (c.tooth == Prepared::Filled || c.tooth == Prepared::Cured) tooth->GetCement();
        if (c.tooth == Prepared::Cured) tooth->DoneFix();
        cement->ChangeState(c.loaded);
        DecayState state = tooth->DecayToothState();
        int decay = tooth->_percentDecay, fix = tooth->_percentFix;
        size_t sounds = world->System<engine::AudioSystem>().Log().size();

        instruments[c.instrument]->ReceiveSensor(&tooth->gameObject(), true);
        Seconds(0.3);
        EXPECT_EQ(tooth->DecayToothState(), state);
        EXPECT_EQ(tooth->_percentDecay, decay);
        EXPECT_EQ(tooth->_percentFix, fix);
        EXPECT_EQ(cement->_isCement, c.loaded);
        EXPECT_EQ(world->System<engine::AudioSystem>().Log().size(), sounds) << "no sound for a tooth left alone";
    }
}
