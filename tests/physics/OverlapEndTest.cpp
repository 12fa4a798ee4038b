// An overlap that ends because one side is disabled, deactivated or destroyed still delivers its end,
// to the sides still alive only. A (with a body) and B overlap, each under a parent of its own.
#include <algorithm>

#include "PhysicsTest.h"

namespace {

// Ways to end an overlap without moving anything. The parent variants check that the effect
// reaches a collider further down the hierarchy.
enum class Ending {
    DisableCollider,
    DeactivateObject,
    DeactivateParent,
    DestroyObject,
    DestroyCollider,
    DestroyParent,
};

struct EndCase {
    const char* name;
    Ending how;
    bool onA;  // the ending is done to A, otherwise to B
    std::vector<std::string> heard;  // from the ending through the next frame
};

// GoogleTest finds this by argument type and prints the case name in failure messages instead of
// raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// Disabling and deactivating leave both objects alive, so both sides log an end, A's first.
// Destroying only the collider gives the same list, because the object and its probe remain.
// Destroying the object leaves its own "destroyed" line plus the end heard by the survivor. With a
// destroyed parent, the child logs before the parent, and PA or PB appears only there, since
// neither has a collider to overlap with.
const EndCase kEndCases[] = {
    {"DisableColliderOfA", Ending::DisableCollider, true, {"A-B", "B-A"}},
    {"DisableColliderOfB", Ending::DisableCollider, false, {"A-B", "B-A"}},
    {"DeactivateA", Ending::DeactivateObject, true, {"A-B", "B-A"}},
    {"DeactivateB", Ending::DeactivateObject, false, {"A-B", "B-A"}},
    {"DeactivateParentOfA", Ending::DeactivateParent, true, {"A-B", "B-A"}},
    {"DeactivateParentOfB", Ending::DeactivateParent, false, {"A-B", "B-A"}},
    {"DestroyA", Ending::DestroyObject, true, {"A destroyed", "B-A"}},
    {"DestroyB", Ending::DestroyObject, false, {"B destroyed", "A-B"}},
    {"DestroyColliderOfA", Ending::DestroyCollider, true, {"A-B", "B-A"}},
    {"DestroyColliderOfB", Ending::DestroyCollider, false, {"A-B", "B-A"}},
    {"DestroyParentOfA", Ending::DestroyParent, true, {"A destroyed", "PA destroyed", "B-A"}},
    {"DestroyParentOfB", Ending::DestroyParent, false, {"B destroyed", "PB destroyed", "A-B"}},
};

class OverlapEndTest : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {
protected:
    // Each side gets its own parent so that a parent can be switched off or destroyed without
    // touching the other side. Taking the begins out of the log here means the tests compare only
    // what follows the ending; if the begins are wrong, the fatal assertion keeps the test body
    // from running.
    void SetUp() override {
        a = Spawn("A", {0, 0}, true, Spawn("PA", {0, 0}));
        b = Spawn("B", {0.5f, 0}, false, Spawn("PB", {0, 0}));
        Circle(a, 0.5f);
        Circle(b, 0.5f);
        StepFrame();
        ASSERT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
    }
    // Needs a side that has a parent, because the parent is looked up before the switch whatever
    // the ending is. SetUp guarantees this for A and B.
    void End(engine::GameObject* side, Ending how) {
        engine::GameObject* parent = &side->transform().parent()->gameObject();
        switch (how) {
            case Ending::DisableCollider: side->GetComponent<engine::Collider2D>()->SetEnabled(false); break;
            case Ending::DeactivateObject: side->SetActive(false); break;
            case Ending::DeactivateParent: parent->SetActive(false); break;
            case Ending::DestroyObject: world.Destroy(side); break;
            // Destroys the component alone; the object keeps its probe and can still log the end.
            case Ending::DestroyCollider: world.Destroy(side->GetComponent<engine::Collider2D>()); break;
            case Ending::DestroyParent: world.Destroy(parent); break;
        }
    }
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
};

// The ending is done between frames here. The second frame must stay silent, which shows that an
// end is delivered once and not repeated.
TEST_P(OverlapEndTest, EndIsDeliveredToTheSidesStillAlive) {
    End(GetParam().onA ? a : b, GetParam().how);
    StepFrame();
    EXPECT_EQ(TakeLog(), GetParam().heard);
    StepFrame();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_P(OverlapEndTest, EndDuringAnUpdateIsDeliveredInTheSameFrame) {
    // Picked before the step and captured by value, so the handler does not depend on the test
    // parameter to find its target.
    engine::GameObject* side = GetParam().onA ? a : b;
    // A third object does it from its Update, as game code would.
    ProbeOf(Spawn("C", {20, 0})).onUpdate = [this, side, done = false]() mutable {
        // Update runs on every frame, so the flag limits the ending to the first call; a second
        // one could act on an object already destroyed.
        if (!std::exchange(done, true)) End(side, GetParam().how);
    };
    StepFrame();
    // One step has to yield the whole list, so ends caused during Update must go out later in that
    // same frame.
    EXPECT_EQ(TakeLog(), GetParam().heard);
}

// Runs each case through both tests above. The case name becomes part of the test name, so it must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Endings, OverlapEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ColliderSwitchedOffAndOnBetweenFramesEndsAndBeginsAgain) {
    engine::GameObject* a = Spawn("A", {0, 0}, true);
    auto* collider = Circle(a, 0.5f);
    Circle(Spawn("B", {0.5f, 0}), 0.5f);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));

    // The collider ends up enabled as before, yet the switch must not go unnoticed: the old
    // overlap ends first, then a new one begins, all in one frame.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A-B", "B-A", "A+B", "B+A"}));
}

// Complements the ending tests: after an end caused by deactivation, the pair must not be
// remembered as still overlapping, or no new begin would come.
TEST_F(PhysicsTest, ReactivatedObjectBeginsAgain) {
    engine::GameObject* a = Spawn("A", {0, 0}, true);
    Circle(a, 0.5f);
    Circle(Spawn("B", {0.5f, 0}), 0.5f);
    StepFrame();
    a->SetActive(false);
    StepFrame();
    // Drops the first begin and the end, so the check below sees only what reactivation causes.
    TakeLog();

    a->SetActive(true);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
}

TEST(PhysicsTeardown, WorldTornDownWithOverlapsDeliversNothingToTheDead) {
    // Declared outside the world's scope because the probes write to it while the world is being
    // destroyed.
    std::vector<std::string> heard;
    {
        engine::World world(3);
        engine::GameObject* a = world.CreateGameObject("A");
        engine::GameObject* b = world.CreateGameObject("B");
        for (engine::GameObject* obj : {a, b}) {
            obj->AddComponent<Probe>()->log = &heard;
            // Both objects keep their default position and radius, so the circles coincide.
            obj->AddComponent<engine::CircleCollider2D>();
        }
        a->AddComponent<engine::Rigidbody2D>();
        world.Step(1.0f / 60.0f);
        ASSERT_EQ(heard, (std::vector<std::string>{"A+B", "B+A"}));
    }
    // Teardown order is the world's business; only that nobody hears an end matters.
    ASSERT_EQ(heard.size(), 4u);
    // Only the two entries after the begins are sorted. The size check above makes the offset of 2
    // valid and would already fail if an extra end had been logged.
    std::sort(heard.begin() + 2, heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"A+B", "B+A", "A destroyed", "B destroyed"}));
}

}  // namespace
