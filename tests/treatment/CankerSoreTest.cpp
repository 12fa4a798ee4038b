// The canker sores of the orange patient: a dab of the swab gels a sore once, the sore fades on its
// own, and the close-up closes after the last one has faded.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "game/mouth/cankersores/CankerSore.h"
#include "game/mouth/cankersores/CottonSwab.h"

using engine::Vec3;

namespace {
struct CankerSoreTest : TreatmentWorld {
    CottonSwab* swab = nullptr;
    std::vector<engine::Ref<CankerSore>> sores;

    void SetUp() override {
        StartPatient(static_cast<int>(Configs::CHARACTER_NAME::ORANGE));
        while (patient->CurrentInstrument()->Type() != Configs::INSTRUMENT_TYPE::COTTON_SWAB) patient->DoneSmallStep();
        Seconds(2.5);  // the old stage off the tray, the sores' stage on it, the close-up open
        swab = Current<CottonSwab>();
        ASSERT_NE(swab, nullptr);
        sores = swab->_listCankerSore.Targets();
        ASSERT_GE(sores.size(), 3u);
    }
    static constexpr Vec3 kSide{2.4f, 1.0f, 0};
    void Take() {
        Vec3 at = swab->transform().position();
        Press(at);
        ASSERT_EQ(scene->GetPickingInstrument(), swab);
        Glide({Vec3{at.x, -1.4f, 0}, Vec3{kSide.x, -1.4f, 0}, kSide});
    }
    Vec3 At(size_t i) { return sores[i]->transform().position(); }
    size_t Last() const { return sores.size() - 1; }
    float Share() const { return 1.0f / static_cast<float>(sores.size()); }
    bool Gelled(size_t i) { return sores[i]->_medical->gameObject().activeSelf(); }
};
}  // namespace

TEST_F(CankerSoreTest, ASoreTakesTheGelOnceAndFadesOnItsOwn) {
    EXPECT_TRUE(patient->_cankerSoreStep->activeSelf());
    EXPECT_TRUE(scene->_blackMask->activeSelf());
    EXPECT_EQ(swab->GetTargetPos(), At(Last()));
    int gel = Plays("sounds/apply_gel");
    Take();
    Glide({At(Last())});
    double touched = world->time().time;  // the swab reached the sore a few frames before its middle
    EXPECT_TRUE(sores[Last()]->_isDone);
    EXPECT_TRUE(Gelled(Last()));
    EXPECT_EQ(Plays("sounds/apply_gel") - gel, 1);
    EXPECT_NEAR(Bar()->percent(), Share(), 1e-4);
    EXPECT_EQ(swab->GetTargetPos(), At(Last() - 1));  // the hand moves on to the next sore

    // Dabbing it again does nothing.
    Glide({kSide, At(Last())});
    EXPECT_EQ(Plays("sounds/apply_gel") - gel, 1);
    EXPECT_NEAR(Bar()->percent(), Share(), 1e-4);

    // The swab put back, the sore still fades: 0.8 s of gel, 0.4 s of rest, 1 s of fading.
    Glide({kSide});
    Release();
    int stars = Plays("sounds/star_eff");
    Seconds(touched + 2.05 - world->time().time);
    EXPECT_GT(sores[Last()]->_cankerSore->localScale().x, 0);
    EXPECT_EQ(Plays("sounds/star_eff"), stars);
    Seconds(0.2);
    EXPECT_NEAR(sores[Last()]->_cankerSore->localScale().x, 0, 1e-4);
    EXPECT_EQ(Plays("sounds/star_eff"), stars + 1);
    Seconds(1.2);
    EXPECT_TRUE(patient->_cankerSoreStep->activeSelf());  // the others are still to do
}

TEST_F(CankerSoreTest, TheCloseUpClosesOnlyOnceTheLastSoreHasFaded) {
    Take();
    for (size_t i = sores.size(); i-- > 0;) Glide({At(i)});
    double lastTouch = world->time().time;
    EXPECT_TRUE(swab->IsComplete());
    EXPECT_EQ(swab->GetTargetPos(), (Vec3{1, 1, 1}));
    EXPECT_NEAR(Bar()->percent(), 1, 1e-4);
    // The swab's step ends when it is let go; the sores go on fading by themselves.
    Release();
    Seconds(0.6);
    EXPECT_NE(patient->CurrentInstrument(), swab);
    Seconds(lastTouch + 2.05 - world->time().time);
    EXPECT_TRUE(patient->_cankerSoreStep->activeSelf());
    EXPECT_TRUE(scene->_blackMask->activeSelf());
    Seconds(0.2 + 1.0);  // the last sore faded, then the close-up shrank away
    EXPECT_FALSE(patient->_cankerSoreStep->activeSelf());
    EXPECT_FALSE(scene->_blackMask->activeSelf());
}
