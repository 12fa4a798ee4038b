// Handlers may change the world while events are delivered: destroy or disable either side, move
// things, add colliders. Nothing crashes, nothing is heard twice, the dead hear nothing, and the
// order of events follows collider creation.
#include "PhysicsTest.h"

namespace {

class DeliveryTest : public PhysicsTest {
protected:
    // A (with a body) and B overlap; the frame that follows delivers their begin.
    void SetUp() override {
        a = Spawn("A", {0, 0}, true);
        b = Spawn("B", {0.5f, 0});
        Circle(a, 0.5f);
        Circle(b, 0.5f);
    }
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
};

TEST_F(DeliveryTest, HandlerDestroyingTheOtherObject) {
    ProbeOf(a).onEnter = [this](engine::Collider2D& other) { world.Destroy(&other.gameObject()); };
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B destroyed", "A-B"}));
    StepFrame();
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(DeliveryTest, HandlerDestroyingItsOwnObjectLetsTheOtherSideHearBeginThenEnd) {
    ProbeOf(a).onEnter = [this](engine::Collider2D&) { world.Destroy(a); };
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "A destroyed", "B+A", "B-A"}));
}

TEST_F(DeliveryTest, HandlerDestroyingBothObjects) {
    ProbeOf(b).onEnter = [this](engine::Collider2D& other) {
        world.Destroy(&other.gameObject());
        world.Destroy(b);
    };
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A", "A destroyed", "B destroyed"}));
}

TEST_F(DeliveryTest, HandlerDisablingTheOtherCollider) {
    ProbeOf(a).onEnter = [](engine::Collider2D& other) { other.SetEnabled(false); };
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A", "A-B", "B-A"}));
}

TEST_F(DeliveryTest, PairEndedBeforeItsBeginWentOutIsNeverHeard) {
    engine::GameObject* c = Spawn("C", {-0.5f, 0});
    auto* cCollider = Circle(c, 0.5f);
    // (A, B) is delivered before (A, C); switching C off in between drops that begin entirely.
    ProbeOf(b).onEnter = [cCollider](engine::Collider2D&) { cCollider->SetEnabled(false); };
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));

    cCollider->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+C", "C+A"}));
}

TEST_F(DeliveryTest, HandlerMovingTheOtherAwayEndsNextFrame) {
    ProbeOf(a).onEnter = [](engine::Collider2D& other) { other.transform().SetPosition({30, 0}); };
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A-B", "B-A"}));
}

TEST_F(DeliveryTest, ColliderAddedByAHandlerBeginsNextFrame) {
    ProbeOf(a).onEnter = [this, added = false](engine::Collider2D&) mutable {
        if (!std::exchange(added, true)) Circle(Spawn("D", {-0.5f, 0}), 0.5f);
    };
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+D", "D+A"}));
}

TEST_F(DeliveryTest, ComponentAddedByAHandlerHearsOnlyLaterEvents) {
    ProbeOf(a).onEnter = [this](engine::Collider2D&) { a->AddComponent<Probe>()->log = &log; };
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
    b->transform().SetPosition({30, 0});
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A-B", "A-B", "B-A"}));
}

// A module stepped at the end of the frame, destroying an object there.
class LateDestroyer final : public engine::WorldSystem {
public:
    explicit LateDestroyer(engine::World& world) : world_(world) {}
    void Step(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::EndOfFrame && target) world_.Destroy(std::exchange(target, nullptr));
    }
    engine::GameObject* target = nullptr;

private:
    engine::World& world_;
};

TEST_F(DeliveryTest, AColliderDestroyedAtTheEndOfTheFrameStillEndsItsOverlap) {
    StepFrame();
    ASSERT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
    world.System<LateDestroyer>().target = b;
    StepFrame();
    StepFrame();
    // The trigger areas deliver in the release phase, after every end-of-frame step.
    EXPECT_EQ(TakeLog(), (Log{"B destroyed", "A-B"}));
}

TEST_F(PhysicsTest, EventsFollowColliderCreationOrder) {
    // Created in the order B1, A, B3, B2; places do not matter, creation does.
    engine::GameObject* b1 = Spawn("B1", {0.6f, 0});
    engine::GameObject* a = Spawn("A", {0, 0}, true);
    engine::GameObject* b3 = Spawn("B3", {0, 0.6f});
    engine::GameObject* b2 = Spawn("B2", {-0.6f, 0});
    for (engine::GameObject* obj : {b1, a, b3, b2}) Circle(obj, 0.5f);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"B1+A", "A+B1", "A+B3", "B3+A", "A+B2", "B2+A"}));
}

// A's pairs begin C first, then B; however A leaves them, the ends go out in creation order.
struct LeaveCase {
    const char* name;
    void (*leave)(engine::GameObject& a);
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

const LeaveCase kLeaveCases[] = {
    {"MovedAway", [](engine::GameObject& a) { a.transform().SetPosition({20, 0}); }},
    {"ColliderDisabled", [](engine::GameObject& a) { a.GetComponent<engine::Collider2D>()->SetEnabled(false); }},
};

class EndOrderTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(EndOrderTest, EndsFollowCreationOrderWhateverOrderThePairsBegan) {
    engine::GameObject* a = Spawn("A", {0, 0}, true);
    engine::GameObject* b = Spawn("B", {5, 0});
    engine::GameObject* c = Spawn("C", {0.5f, 0});
    for (engine::GameObject* obj : {a, b, c}) Circle(obj, 0.5f);
    StepFrame();
    b->transform().SetPosition({-0.5f, 0});
    StepFrame();
    ASSERT_EQ(TakeLog(), (Log{"A+C", "C+A", "A+B", "B+A"}));

    GetParam().leave(*a);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A-B", "B-A", "A-C", "C-A"}));
}

INSTANTIATE_TEST_SUITE_P(Leaving, EndOrderTest, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsReplay, SameMovesGiveTheSameEvents) {
    auto play = [] {
        std::vector<std::string> heard;
        engine::World world(11);
        std::vector<engine::GameObject*> movers;
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* obj = world.CreateGameObject("O" + std::to_string(i));
            obj->AddComponent<Probe>()->log = &heard;
            obj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
            if (i % 3 == 0) obj->AddComponent<engine::Rigidbody2D>();
            obj->transform().SetPosition({static_cast<float>(i % 4), static_cast<float>(i / 4)});
            movers.push_back(obj);
        }
        for (int frame = 0; frame < 120; ++frame) {
            for (engine::GameObject* obj : movers) {
                float dx = world.random().Range(-0.2f, 0.2f), dy = world.random().Range(-0.2f, 0.2f);
                obj->transform().SetPosition(obj->transform().position() + engine::Vec3(dx, dy));
            }
            world.Step(1.0f / 60.0f);
        }
        return heard;
    };
    std::vector<std::string> first = play();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(play(), first);
}

}  // namespace
