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

// A body added to or removed from a resting world reaches every collider on its object and below,
// however deep, and only those need looking at again.
struct BodyPlaceCase {
    const char* name;
    int depth;           // how many objects up from A the body goes on: 0 is A itself
    bool bothUnderBody;  // B shares A's top object, which has a body from the start
};

void PrintTo(const BodyPlaceCase& c, std::ostream* os) { *os << c.name; }

const BodyPlaceCase kBodyPlaceCases[] = {
    {"OnTheObject", 0, false},
    {"OnTheParent", 1, false},
    {"OnTheGrandparent", 2, false},
    {"InsideAnotherBody", 0, true},
};

class BodyPlaceTest : public PhysicsTest, public ::testing::WithParamInterface<BodyPlaceCase> {};

TEST_P(BodyPlaceTest, BodyAddedToARestingWorldBeginsThePairAndItsRemovalEndsIt) {
    const BodyPlaceCase& c = GetParam();
    engine::GameObject* top = Spawn("Top", {0, 0}, c.bothUnderBody);
    engine::GameObject* a = Spawn("A", {0, 0}, false, Spawn("Middle", {0, 0}, false, top));
    Circle(a, 0.5f);
    Circle(Spawn("B", {0.5f, 0}, false, c.bothUnderBody ? top : nullptr), 0.5f);
    for (int i = 0; i < 3; ++i) StepFrame();
    EXPECT_EQ(TakeLog(), Log{});

    engine::Transform* holder = &a->transform();
    for (int i = 0; i < c.depth; ++i) holder = holder->parent();
    auto* body = holder->gameObject().AddComponent<engine::Rigidbody2D>();
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));

    world.Destroy(body);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A-B", "B-A"}));
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodyPlaceTest, ::testing::ValuesIn(kBodyPlaceCases),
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
