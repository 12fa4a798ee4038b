// Pulling bad teeth with the pliers, on the pink patient: a touch rocks the tooth loose, the tooth
// comes out in the jaws, and the trash tray takes it.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "engine/platform/Input.h"
#include "game/teeth/extraction/BadTooth.h"
#include "game/teeth/extraction/Pliers.h"
#include "game/treatment/TrashTray.h"

using engine::Vec3;

namespace {
struct ExtractionTest : TreatmentWorld {
    Pliers* pliers = nullptr;
    void SetUp() override {
        StartAtInstrument(static_cast<int>(Configs::CHARACTER_NAME::PINK), Configs::INSTRUMENT_TYPE::PLIERS);
        pliers = dynamic_cast<Pliers*>(patient->CurrentInstrument());
        ASSERT_NE(pliers, nullptr);
        ASSERT_EQ(pliers->_listBadTooth.size(), 2u);
    }
    BadTooth* Tooth(size_t i) { return pliers->_listBadTooth[i].get(); }
    engine::GameObject& Trash() { return scene->_trashTray->gameObject(); }
    // Takes the pliers from the tray and holds them at `at`.
    void TakeTo(Vec3 at) { Hold(*pliers, at); }
    Vec3 Away() { return {0.3f, -2.0f, 0}; }  // inside the mouth, off every tooth
};
}  // namespace

// The walk-through: a full pull and dump of one tooth, with the timing a child feels.
TEST_F(ExtractionTest, ATouchRocksTheToothForASecondThenItComesOutAndTheTrashTrayTakesIt) {
    BadTooth* tooth = Tooth(1);
    Vec3 place = tooth->transform().position();
    int creaks = Plays("sounds/plier");
    TakeTo(place);
    // A brush past, shorter than a tenth of a second, does nothing.
    MoveTo(Away());
    Seconds(0.3);
    EXPECT_EQ(Plays("sounds/plier"), creaks);

    MoveTo(place);
    Seconds(0.15);
    EXPECT_EQ(Plays("sounds/plier"), creaks + 1);  // rocking
    Seconds(0.9);
    EXPECT_EQ(pliers->GetCurrentBadTooth(), nullptr);  // 0.1 s + 1 s have not passed yet
    Seconds(0.1);
    ASSERT_EQ(pliers->GetCurrentBadTooth(), &tooth->transform());
    EXPECT_EQ(tooth->transform().parent(), &pliers->transform());
    auto* look = tooth->GetComponent<engine::SpriteRenderer>();
    auto* jaw = pliers->_upperPart->gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(look->sortingLayerName(), Configs::LAYER_FRONT);
    EXPECT_EQ(look->sortingOrder(), jaw->sortingOrder() - 1);  // just under the upper jaw
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.0f);  // pulling alone advances nothing
    EXPECT_TRUE(Trash().activeSelf());

    Seconds(0.6);  // the trash tray is in
    MoveTo(Trash().transform().position());
    EXPECT_EQ(pliers->GetCurrentBadTooth(), nullptr);
    EXPECT_EQ(tooth->transform().parent(), &Trash().transform());
    EXPECT_TRUE(tooth->_isDone);
    EXPECT_EQ(pliers->_listBadTooth.size(), 1u);
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.5f);
    MoveTo(Trash().transform().position() + Vec3{0.2f, 0, 0});  // touching the tray again dumps nothing more
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.5f);

    Seconds(0.65);  // the tooth glides in, then the tray slides out and empties
    EXPECT_TRUE(Trash().activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(Trash().activeSelf());
    EXPECT_EQ(Trash().transform().childCount(), 0);
}

TEST_F(ExtractionTest, PliersDroppedWhileHoldingKeepTheToothAndDroppedWhileRockingLeaveItInPlace) {
    BadTooth* first = Tooth(1);
    TakeTo(first->transform().position());
    Seconds(0.5);
    Release();  // let go in the middle of the rocking
    Seconds(1.5);
    EXPECT_EQ(pliers->GetCurrentBadTooth(), nullptr);
    EXPECT_EQ(first->transform().parent(), patient->_teeth.get());

    TakeTo(first->transform().position());
    Seconds(1.2);
    ASSERT_EQ(pliers->GetCurrentBadTooth(), &first->transform());
    MoveTo(Away());
    Release();
    Seconds(0.5);  // back on the tray with the tooth in its jaws, the trash tray still in
    EXPECT_TRUE(pliers->_isOnTray);
    EXPECT_EQ(first->transform().parent(), &pliers->transform());
    EXPECT_TRUE(Trash().activeSelf());
    // The guide hand then shows the way from the pliers to the trash tray.
    engine::Transform& hand = *scene->_handTut.get();
    Seconds(2.0);
    ASSERT_TRUE(hand.gameObject().activeSelf());
    EXPECT_NEAR(Vec3::Distance(hand.position(), pliers->transform().position()), 0, 1e-3);
    Seconds(0.7 + 1.0);
    EXPECT_NEAR(Vec3::Distance(hand.position(), Trash().transform().position()), 0, 0.05);
    // Touching the other bad tooth while one is held starts no rocking.
    TakeTo(Tooth(0)->transform().position());
    Seconds(1.5);
    EXPECT_EQ(pliers->GetCurrentBadTooth(), &first->transform());
    EXPECT_EQ(Tooth(0)->transform().parent(), patient->_teeth.get());
}

// Two sensors, or a tooth touched again while it rocks, pull it once; a neighbour brushed while
// rocking neither steals nor stops the pull.
TEST_F(ExtractionTest, ATouchAgainOrANeighbourBrushedWhileRockingPullsOnlyTheRockedToothOnce) {
    // Driven straight through the sensor contract, as two sensors would report.
    BadTooth* rocked = Tooth(0);
    BadTooth* other = Tooth(1);
    int creaks = Plays("sounds/plier");
    pliers->ReceiveSensor(&rocked->gameObject(), true);
    Seconds(0.5);
    pliers->ReceiveSensor(&rocked->gameObject(), true);
    pliers->ReceiveSensor(&other->gameObject(), false);
    Seconds(0.65);
    EXPECT_EQ(Plays("sounds/plier"), creaks + 1);
    EXPECT_EQ(pliers->GetCurrentBadTooth(), &rocked->transform());
    EXPECT_EQ(other->transform().parent(), patient->_teeth.get());
}

TEST_F(ExtractionTest, ThePliersAreDoneWhenBothTeethAreInTheTrashAndTheImplantSocketsShowNext) {
    for (size_t left = 2; left > 0; --left) {
        BadTooth* tooth = pliers->_listBadTooth.back().get();
        TakeTo(tooth->transform().position());
        Seconds(1.2);
        ASSERT_EQ(pliers->GetCurrentBadTooth(), &tooth->transform());
        Seconds(0.6);
        MoveTo(Trash().transform().position());
        EXPECT_FALSE(pliers->IsComplete() && left > 1);
        Release();
        Seconds(0.6);
    }
    EXPECT_TRUE(pliers->IsComplete());
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.0f);  // the implants' bar has started afresh
    EXPECT_FALSE(pliers->gameObject().activeSelf());
    EXPECT_EQ(patient->CurrentInstrument()->Type(), Configs::INSTRUMENT_TYPE::CERAMIC_TOOTH);
    EXPECT_TRUE(patient->_toothHole->gameObject().activeSelf());
}
