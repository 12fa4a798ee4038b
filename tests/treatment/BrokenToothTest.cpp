// Repairing broken teeth on the green patient: the cream dabs a blob on the chipped edge, the
// polisher grinds blob and edge away together.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "game/teeth/broken/BrokenTooth.h"
#include "game/teeth/broken/Cream.h"
#include "game/teeth/broken/GrindingMachine.h"
#include "game/treatment/BigStep.h"

using engine::Vec3;

namespace {
struct BrokenToothTest : TreatmentWorld {
    Cream* cream = nullptr;
    GrindingMachine* polisher = nullptr;
    std::vector<BrokenTooth*> teeth;  // in the cream's list order

    void Start(Configs::INSTRUMENT_TYPE first) {
        StartAtInstrument(static_cast<int>(Configs::CHARACTER_NAME::GREEN), first);
        BigStep* stage = patient->CurrentBigStep();
        ASSERT_EQ(stage->SmallStep.size(), 2u);
        cream = dynamic_cast<Cream*>(stage->SmallStep[0].get());
        polisher = dynamic_cast<GrindingMachine*>(stage->SmallStep[1].get());
        ASSERT_TRUE(cream && polisher);
        for (auto& tooth : polisher->_listBrokenTooth) teeth.push_back(tooth.get());
        ASSERT_EQ(teeth.size(), 2u);
    }
    Vec3 At(BrokenTooth* tooth) { return tooth->transform().position(); }
    Vec3 Away() { return {0.3f, -0.8f, 0}; }  // inside the mouth, off every tooth
    float Edge(BrokenTooth* tooth) { return tooth->_brokenLayer->color().a; }
    float Blob(BrokenTooth* tooth) { return tooth->_cream->gameObject().GetComponent<engine::SpriteRenderer>()->color().a; }
    float Spin() { return polisher->_anim->state().GetCurrent(0)->timeScale; }
};
}  // namespace

TEST_F(BrokenToothTest, OneTouchOfCreamPerToothPopsABlobAndATouchAgainAddsNothing) {
    Start(Configs::INSTRUMENT_TYPE::CREAM);
    BrokenTooth* first = teeth.back();
    EXPECT_FALSE(first->_cream->gameObject().activeSelf());
    int stars = Plays("sounds/star_eff");

    Hold(*cream, At(first));
    world->Step(kFrame);  // the touch reports
    EXPECT_TRUE(first->_isHasCream);
    EXPECT_TRUE(first->_cream->gameObject().activeSelf());
    EXPECT_LT(first->_cream->localScale().x, 0.1f);  // it pops in from nothing
    EXPECT_EQ(Plays("sounds/toothpaste"), 1);
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.5f);
    Seconds(1.05);  // grows past its size, settles, and the star shows
    EXPECT_NEAR(first->_cream->localScale().x, 1, 1e-3);
    EXPECT_EQ(Plays("sounds/star_eff"), stars + 1);

    MoveTo(Away());
    MoveTo(At(first));
    EXPECT_EQ(Plays("sounds/toothpaste"), 1);
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.5f);

    MoveTo(At(teeth.front()));
    EXPECT_FLOAT_EQ(Bar()->percent(), 1.0f);
    Release();
    Seconds(0.6);  // it slides off and the polisher is next
    EXPECT_FALSE(cream->gameObject().activeSelf());
    EXPECT_EQ(patient->CurrentInstrument(), polisher);
}

TEST_F(BrokenToothTest, ThePolisherGrindsOnlyCreamedTeethInTenTicksAndResumesWhereItStopped) {
    Start(Configs::INSTRUMENT_TYPE::GRINDING_MACHINE);  // the cream's turn was skipped: no blobs
    BrokenTooth* first = teeth.back();
    BrokenTooth* second = teeth.front();
    EXPECT_FLOAT_EQ(Spin(), 0.0f);  // at rest on the tray it stands still

    Hold(*polisher, At(first));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Edge(first), 1.0f);
    EXPECT_FLOAT_EQ(Spin(), 0.0f);
    EXPECT_EQ(Plays("sounds/polishing"), 0);

    first->ShowEffectCream();
    second->ShowEffectCream();
    Seconds(1.0);
    MoveTo(Away());
    // Ten ticks of 0.2 s; the blob wears away with the edge.
    MoveTo(At(first));
    EXPECT_FLOAT_EQ(Spin(), 3.0f);
    EXPECT_EQ(Plays("sounds/polishing"), 1);
    Seconds(1.0);
    EXPECT_NEAR(Edge(first), 0.65f, 0.08f);  // half the work left, drawn above the 0.3 floor
    EXPECT_FLOAT_EQ(Blob(first), Edge(first));
    Seconds(0.9);
    EXPECT_FALSE(first->_isDone);
    Seconds(0.2);
    EXPECT_TRUE(first->_isDone);
    EXPECT_FLOAT_EQ(Edge(first), 0.0f);
    EXPECT_FLOAT_EQ(Blob(first), 0.0f);
    EXPECT_FLOAT_EQ(Spin(), 0.0f);
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.5f);

    // Interrupted, the second tooth keeps what was ground and the polisher stops spinning.
    MoveTo(At(second));
    Seconds(1.0);
    MoveTo(Away());
    float kept = Edge(second);
    EXPECT_GT(kept, 0.0f);
    EXPECT_LT(kept, 1.0f);
    EXPECT_FLOAT_EQ(Spin(), 0.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Edge(second), kept);
    MoveTo(At(second));
    Seconds(0.2 * (kept * 10) + 0.1);
    EXPECT_TRUE(second->_isDone);
    EXPECT_FLOAT_EQ(Bar()->percent(), 1.0f);
    Release();
    Seconds(0.6);
    EXPECT_NE(patient->CurrentInstrument(), polisher);  // the stage is over
}
