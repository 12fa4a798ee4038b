// Which pairs are tested: at least one side must belong to a body, and never both to the same one.
// A and B overlap in every case; only where the bodies are changes.
#include "PhysicsTest.h"

namespace {

struct FilterCase {
    const char* name;
    bool bodyOnParent, aUnderParent, bUnderParent, bodyOnA, bodyOnB, bodyOnAEnabled;
    bool tested;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

const FilterCase kFilterCases[] = {
    //                   body on P  A under P  B under P  body on A  body on B  A's enabled  tested
    {"NoBody",           false,     false,     false,     false,     false,     true,        false},
    {"BodyOnA",          false,     false,     false,     true,      false,     true,        true},
    {"BodyOnBoth",       false,     false,     false,     true,      true,      true,        true},
    {"BodyOnParentOfA",  true,      true,      false,     false,     false,     true,        true},
    {"BothUnderOneBody", true,      true,      true,      false,     false,     true,        false},
    {"BodyInsideBody",   true,      true,      true,      false,     true,      true,        true},
    {"DisabledBodyOnA",  false,     false,     false,     true,      false,     false,       false},
};

class PairFilterTest : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(PairFilterTest, PairIsTestedOnlyAcrossBodies) {
    const FilterCase& c = GetParam();
    engine::GameObject* p = Spawn("P", {0, 0}, c.bodyOnParent);
    engine::GameObject* a = Spawn("A", {0, 0}, c.bodyOnA, c.aUnderParent ? p : nullptr);
    engine::GameObject* b = Spawn("B", {0.5f, 0}, c.bodyOnB, c.bUnderParent ? p : nullptr);
    if (c.bodyOnA) a->GetComponent<engine::Rigidbody2D>()->SetEnabled(c.bodyOnAEnabled);
    Circle(a, 0.5f);
    Circle(b, 0.5f);

    StepFrame();
    EXPECT_EQ(TakeLog(), (c.tested ? Log{"A+B", "B+A"} : Log()));
}

INSTANTIATE_TEST_SUITE_P(Bodies, PairFilterTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TwoCollidersOfOneObjectNeverMeet) {
    engine::GameObject* a = Spawn("A", {0, 0}, true);
    Circle(a, 0.5f);
    Box(a, {1, 1});
    StepFrame();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(PhysicsTest, EnablingABodyLaterBeginsThePair) {
    engine::GameObject* a = Spawn("A", {0, 0}, true);
    auto* body = a->GetComponent<engine::Rigidbody2D>();
    body->SetEnabled(false);
    Circle(a, 0.5f);
    Circle(Spawn("B", {0.5f, 0}), 0.5f);
    StepFrame();
    EXPECT_EQ(TakeLog(), Log{});

    body->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));

    body->SetEnabled(false);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A-B", "B-A"}));
}

TEST_F(PhysicsTest, MovingUnderTheOtherBodyEndsThePair) {
    engine::GameObject* a = Spawn("A", {0, 0}, true);
    Circle(a, 0.5f);
    engine::GameObject* b = Spawn("B", {0.5f, 0});
    Circle(b, 0.5f);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));

    b->transform().SetParent(&a->transform());
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A-B", "B-A"}));
}

}  // namespace
