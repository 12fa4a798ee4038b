// Placing things on the teeth: implant teeth seated in the pink patient's sockets, brackets glued
// and wired on the orange patient's teeth. Both instruments end their own drag and stay for good.
#include <gtest/gtest.h>

#include <set>

#include "TreatmentWorld.h"
#include "engine/platform/Input.h"
#include "game/frame/DataCenter.h"
#include "game/procedure/ToothController.h"
#include "game/teeth/braces/Braces.h"
#include "game/teeth/braces/Line.h"
#include "game/teeth/implants/CeramicTooth.h"
#include "game/treatment/BigStep.h"

using engine::Vec3;
using SHAPE = Configs::BRACES_TYPE;

namespace {
struct PlacingTest : TreatmentWorld {
    // Presses on `from`, jumps straight to `to` (passing over nothing) and lets go there.
    void Carry(Vec3 from, Vec3 to) {
        auto& input = engine::Input::Get();
        input.Press(Screen(from));
        world->Step(kFrame);
        input.Move(Screen(to));
        world->Step(kFrame);
        world->Step(kFrame);
        input.Release(Screen(to));
        world->Step(kFrame);
    }
    std::vector<InstrumentsController*> OnTray() {
        std::vector<InstrumentsController*> out;
        for (engine::Transform* child : patient->CurrentBigStep()->transform().children())
            out.push_back(child->gameObject().GetComponent<InstrumentsController>());
        return out;
    }
};

struct ImplantTest : PlacingTest {
    void SetUp() override {
        StartAtInstrument(static_cast<int>(Configs::CHARACTER_NAME::PINK), Configs::INSTRUMENT_TYPE::CERAMIC_TOOTH);
    }
    CeramicTooth* Implant(int index) {
        for (InstrumentsController* i : OnTray())
            if (auto* implant = dynamic_cast<CeramicTooth*>(i); implant && implant->GetIndex() == index) return implant;
        return nullptr;
    }
};

struct BracesTest : PlacingTest {
    void SetUp() override {
        StartAtInstrument(static_cast<int>(Configs::CHARACTER_NAME::ORANGE), Configs::INSTRUMENT_TYPE::BRACES);
    }
    // The i-th tooth of the mouth that takes a bracket; with `takes` false, of those that take none.
    ToothController* Tooth(int i, bool takes = true) {
        for (engine::Transform* child : patient->_teeth->children())
            if (auto* tooth = child->gameObject().GetComponent<ToothController>(); tooth && tooth->_isNeedBraces == takes && i-- == 0) return tooth;
        return nullptr;
    }
    Braces* Bracket(SHAPE shape) {
        for (InstrumentsController* i : OnTray())
            if (auto* b = dynamic_cast<Braces*>(i); b && b->GetTypeBraces() == shape) return b;
        return nullptr;
    }
    // Glues the tray's bracket of the tooth's own shape onto tooth `i`.
    void Glue(int i) {
        ToothController* tooth = Tooth(i);
        Carry(Bracket(tooth->_toothBracesType)->transform().position(), tooth->transform().position());
        ASSERT_TRUE(tooth->_isHasBraces) << "tooth " << i;
    }
    int Wires(ToothController* tooth) {
        int n = 0;
        for (engine::Transform* child : tooth->transform().children()) n += child->gameObject().GetComponent<Line>() != nullptr;
        return n;
    }
};
}  // namespace

TEST_F(ImplantTest, AnImplantFitsOnlyItsOwnSocketAndIsSeatedThereForGood) {
    ASSERT_EQ(CeramicTooth::TotalToothHoles(patient->_toothHole.get(), patient->_teeth.get()), 2);
    CeramicTooth* upper = Implant(0);
    ASSERT_NE(upper, nullptr);
    Vec3 home = upper->transform().position();
    Vec3 ownSocket = CeramicTooth::GetToothHolePos(patient->_toothHole.get(), 0);
    Vec3 otherSocket = CeramicTooth::GetToothHolePos(patient->_toothHole.get(), 1);
    EXPECT_EQ(upper->GetTargetPos(), ownSocket);

    Carry(home, otherSocket);  // the wrong socket: it flies back
    Seconds(0.4);
    EXPECT_FALSE(upper->_isDone);
    EXPECT_NEAR(Vec3::Distance(upper->transform().position(), home), 0, 1e-3);
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.0f);

    Carry(home, ownSocket);
    ASSERT_TRUE(upper->_isDone);
    EXPECT_EQ(upper->transform().parent(), patient->_teeth.get());
    EXPECT_NEAR(Vec3::Distance(upper->transform().position(), ownSocket), 0, 1e-3);
    EXPECT_EQ(scene->GetPickingInstrument(), nullptr);
    EXPECT_EQ(upper->gameObject().tag, "Untagged");
    EXPECT_EQ(upper->gameObject().layer, 0);
    auto* look = upper->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(look->sortingLayerName(), Configs::LAYER_TOOTH);
    EXPECT_EQ(look->sortingOrder(), upper->_realOrderTooth);
    EXPECT_FALSE(upper->_sensor->activeSelf());
    EXPECT_EQ(CeramicTooth::GetToothHolePos(patient->_toothHole.get(), 0), (Vec3{1, 1, 1}));  // the socket is gone
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.5f);
    EXPECT_EQ(CeramicTooth::SeatedImplants(patient->_teeth.get()), 1);
    EXPECT_EQ(Plays("sounds/brace"), 1);  // heard snapping in
    // A seated implant cannot be taken again.
    Carry(upper->transform().position(), home);
    EXPECT_EQ(upper->transform().parent(), patient->_teeth.get());
}

TEST_F(ImplantTest, TheStepEndsOneSecondAfterTheLastSocketIsFilled) {
    for (int index : {1, 0}) Carry(Implant(index)->transform().position(), CeramicTooth::GetToothHolePos(patient->_toothHole.get(), index));
    EXPECT_EQ(CeramicTooth::SeatedImplants(patient->_teeth.get()), 2);
    EXPECT_FLOAT_EQ(Bar()->percent(), 1.0f);
    int wins = Plays("sounds/win");
    Seconds(0.9);
    EXPECT_EQ(Plays("sounds/win"), wins);
    Seconds(0.15);
    EXPECT_EQ(Plays("sounds/win"), wins + 1);
}

TEST_F(BracesTest, ThreeTeethAskForOneShapeEachTheirOutlinesShowAndTheTrayOffersAllThree) {
    const auto& outlines = DataCenter::Instance()->_listBracesSprite;
    ASSERT_EQ(Braces::GetTotalBraces(patient->_teeth.get()), 3);
    std::set<SHAPE> asked;
    for (int i = 0; i < Braces::GetTotalBraces(patient->_teeth.get()); ++i) {
        ToothController* tooth = Tooth(i);
        ASSERT_TRUE(tooth->_braces->gameObject().activeSelf()) << i;
        EXPECT_EQ(tooth->_braces->sprite(), outlines[static_cast<size_t>(tooth->_toothBracesType)]) << i;
        asked.insert(tooth->_toothBracesType);
    }
    EXPECT_EQ(asked.size(), 3u);
    for (SHAPE shape : {SHAPE::STAR, SHAPE::SQUARE, SHAPE::HEART}) EXPECT_NE(Bracket(shape), nullptr);
    // The other teeth show no outline and take no bracket, whatever its shape.
    ToothController* plain = Tooth(0, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->_braces->gameObject().activeSelf());
    for (SHAPE shape : {SHAPE::STAR, SHAPE::SQUARE, SHAPE::HEART}) {
        Carry(Bracket(shape)->transform().position(), plain->transform().position());
        Seconds(0.4);
        EXPECT_FALSE(plain->_isHasBraces);
    }
    EXPECT_FLOAT_EQ(Bar()->percent(), 0.0f);
}

TEST_F(BracesTest, ABracketGluesOnlyOnItsShapeAndAFreshOneTakesItsTrayPlace) {
    ToothController* tooth = Tooth(0);
    SHAPE wanted = tooth->_toothBracesType;
    SHAPE wrong = static_cast<SHAPE>((static_cast<int>(wanted) + 1) % 3);
    Vec3 wrongHome = Bracket(wrong)->transform().position();
    Carry(wrongHome, tooth->transform().position());
    EXPECT_FALSE(tooth->_isHasBraces);
    Seconds(0.4);

    Braces* bracket = Bracket(wanted);
    Vec3 home = bracket->transform().position();
    Vec3 size = bracket->transform().localScale();
    Carry(home, tooth->transform().position());
    ASSERT_TRUE(tooth->_isHasBraces);
    EXPECT_EQ(bracket->transform().parent(), &tooth->transform());
    EXPECT_FALSE(tooth->_braces->gameObject().activeSelf());
    EXPECT_EQ(bracket->gameObject().tag, "Untagged");
    EXPECT_EQ(bracket->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
              tooth->GetComponent<engine::SpriteRenderer>()->sortingOrder() + 2);
    EXPECT_EQ(Wires(tooth), 0);  // no braced neighbour yet: no wire, no turn
    EXPECT_NEAR(Bar()->percent(), 1.0f / 3, 1e-6);
    Seconds(0.1);
    Braces* fresh = Bracket(wanted);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, bracket);
    EXPECT_NEAR(Vec3::Distance(fresh->transform().position(), home), 0, 1e-3);
    EXPECT_NEAR(Vec3::Distance(fresh->transform().localScale(), size), 0, 1e-3);
    Carry(home, {0, -2.2f, 0});  // dropped beside the mouth, it flies back in its tray size
    Seconds(0.4);
    EXPECT_NEAR(Vec3::Distance(fresh->transform().position(), home), 0, 1e-3);
    EXPECT_NEAR(Vec3::Distance(fresh->transform().localScale(), size), 0, 1e-3);
    EXPECT_EQ(OnTray().size(), 3u);

    // A tooth that has its bracket takes no other, not even one of its shape.
    Carry(fresh->transform().position(), tooth->transform().position());
    EXPECT_NEAR(Bar()->percent(), 1.0f / 3, 1e-6);
}

TEST_F(BracesTest, ABracketBetweenTwoBracedNeighboursDrawsTwoWiresAndTurnsThreeTeeth) {
    Glue(0);
    Glue(2);
    EXPECT_EQ(Wires(Tooth(0)) + Wires(Tooth(2)), 0);
    Glue(1);
    EXPECT_EQ(Wires(Tooth(1)), 2);
    Seconds(1.05);
    for (int i : {0, 1, 2}) {
        EXPECT_TRUE(Tooth(i)->_isBraceDone) << i;
        EXPECT_NEAR(Tooth(i)->transform().eulerAngles().z, Tooth(i)->_bracesAngle, 0.01) << i;
    }
    EXPECT_FALSE(Tooth(0, false)->_isBraceDone);
}

// Brackets glued in quick succession leave several checks pending: the first that finds every tooth
// turned ends the step, and the later ones must not end it again.
TEST_F(BracesTest, TheStepEndsOnceWithTheFirstCheckThatFindsEveryToothTurned) {
    int wins = Plays("sounds/win");
    for (int i = 0; i < Braces::GetTotalBraces(patient->_teeth.get()); ++i) Glue(i);
    EXPECT_NEAR(Bar()->percent(), 1.0f, 1e-5);
    // Every tooth has its bracket: the guide hand offers no bracket to carry any more.
    ASSERT_TRUE(scene->CurrentGesture().has_value());
    EXPECT_NE(scene->CurrentGesture()->motion, HandGesture::Motion::DragAndDrop);
    Seconds(0.95);  // the last teeth are still turning
    EXPECT_EQ(Plays("sounds/win"), wins);
    Seconds(0.3);
    EXPECT_EQ(Plays("sounds/win"), wins + 1);
    Seconds(1.0);
    EXPECT_EQ(Plays("sounds/win"), wins + 1);
}
