// Shapes follow their fields and transforms from frame to frame; a shape without area takes no part
// (Box2D would abort on it) and comes back once it has one.
#include "PhysicsTest.h"

namespace {

using engine::Vec2;

// The centres lie 1.5 apart: radii of 0.5 and 0.5 add up to 1.0 and miss, 1.2 and 0.5 add up to
// 1.7 and meet. Neither object moves, so the setter alone has to begin the overlap.
TEST_F(PhysicsTest, GrowingRadiusBeginsTheOverlap) {
    auto* a = Circle(Spawn("A", {0, 0}, true), 0.5f);
    Circle(Spawn("B", {1.5f, 0}), 0.5f);
    StepFrame();
    EXPECT_EQ(TakeLog(), Log{});
    a->SetRadius(1.2f);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
}

// A resting collider is placed again only when a setter tells it its shape changed, so each setter
// must reach both the trigger phase and the point queries, growing and shrinking.
struct ReshapeCase {
    const char* name;
    // Adds the collider with its default shape. Handing it back as the base type lets one test
    // body serve circles, boxes and polygons.
    engine::Collider2D* (*add)(engine::GameObject& obj);
    // With reach the right edge goes to x 3.2, without it back to 0.5: the box takes a width of
    // 6.4, half on each side, the offset circle 2.7 plus its radius of 0.5. The casts inside are
    // unchecked, so a row's reshape must fit the type its add creates.
    void (*reshape)(engine::Collider2D& collider, bool reach);
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
// raw bytes.
void PrintTo(const ReshapeCase& c, std::ostream* os) { *os << c.name; }

// B lies at x 3 to 4; A starts as a unit shape around the origin and reaches x 3.2 when reshaped.
const ReshapeCase kReshapeCases[] = {
    {"Radius", [](engine::GameObject& o) -> engine::Collider2D* { return o.AddComponent<engine::CircleCollider2D>(); },
     [](engine::Collider2D& c, bool reach) {
         static_cast<engine::CircleCollider2D&>(c).SetRadius(reach ? 3.2f : 0.5f);
     }},
    {"Size", [](engine::GameObject& o) -> engine::Collider2D* { return o.AddComponent<engine::BoxCollider2D>(); },
     [](engine::Collider2D& c, bool reach) { static_cast<engine::BoxCollider2D&>(c).SetSize({reach ? 6.4f : 1, 1}); }},
    {"Points", [](engine::GameObject& o) -> engine::Collider2D* { return o.AddComponent<engine::PolygonCollider2D>(); },
     [](engine::Collider2D& c, bool reach) {
         // The left edge stays at -0.5, so the polygon grows to one side and the origin remains
         // inside it.
         float right = reach ? 3.2f : 0.5f;
         static_cast<engine::PolygonCollider2D&>(c).SetPoints(
             {{-0.5f, -0.5f}, {right, -0.5f}, {right, 0.5f}, {-0.5f, 0.5f}});
     }},
    {"Offset", [](engine::GameObject& o) -> engine::Collider2D* { return o.AddComponent<engine::CircleCollider2D>(); },
     [](engine::Collider2D& c, bool reach) { c.SetOffset({reach ? 2.7f : 0, 0}); }},
};

class ReshapeAtRestTest : public PhysicsTest, public ::testing::WithParamInterface<ReshapeCase> {};

TEST_P(ReshapeAtRestTest, ShapeSetOnARestingColliderBeginsAndEndsItsOverlap) {
    engine::Collider2D* a = GetParam().add(*Spawn("A", {0, 0}, true));
    Circle(Spawn("B", {3.5f, 0}), 0.5f);
    // Several quiet frames put A's first placement behind it, so what follows can come from the
    // setter alone.
    for (int i = 0; i < 3; ++i) StepFrame();
    EXPECT_EQ(TakeLog(), Log{});
    // x 2.8 is beyond A's edge at 0.5 and short of B's at 3, so it hits nothing now and can hit
    // only A once A reaches 3.2.
    EXPECT_EQ(physics().OverlapPoint({2.8f, 0}), nullptr);

    GetParam().reshape(*a, true);
    // Asked before the next step: the query itself has to see the new shape.
    EXPECT_EQ(physics().OverlapPoint({2.8f, 0}), a);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));

    // A frame with the overlap unchanged. Its log is not taken, so the check at the end also fails
    // if a lasting overlap is reported again.
    StepFrame();
    GetParam().reshape(*a, false);
    EXPECT_EQ(physics().OverlapPoint({2.8f, 0}), nullptr);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A-B", "B-A"}));
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Setters, ReshapeAtRestTest, ::testing::ValuesIn(kReshapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChildFollowsItsMovingParent) {
    engine::GameObject* holder = Spawn("Holder", {-5, 0}, true);
    Circle(Spawn("Tip", {-4, 0}, false, holder), 0.25f);
    Box(Spawn("Target", {1, 0}), {1, 1});
    StepFrame();
    // Tip keeps its distance of 1 from Holder, so this puts it at x 1, in the middle of Target,
    // though Tip's own transform is never set.
    holder->transform().SetPosition({0, 0});
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"Tip+Target", "Target+Tip"}));
}

// Shapes are placed again only when something moved them, so each way a move reaches a collider counts.
TEST_F(PhysicsTest, PointQueryFollowsAMovedParentWithoutAStep) {
    engine::GameObject* holder = Spawn("Holder", {-5, 0});
    auto* tip = Circle(Spawn("Tip", {-4, 0}, false, holder), 0.25f);
    StepFrame();
    holder->transform().SetPosition({0, 0});
    // No step lies between the move and these queries. The second one makes sure that the tip has
    // also left its old place.
    EXPECT_EQ(physics().OverlapPoint({1, 0}), tip);
    EXPECT_EQ(physics().OverlapPoint({-4, 0}), nullptr);
}

TEST_F(PhysicsTest, ObjectMovedWhileInactiveComesBackWhereItIs) {
    engine::GameObject* a = Spawn("A", {-5, 0}, true);
    Circle(a, 0.5f);
    Circle(Spawn("B", {0, 0}), 0.5f);
    StepFrame();
    a->SetActive(false);
    StepFrame();
    // The move falls while A is inactive. If it were lost, A would come back at x -5 and the log
    // would stay empty; at 0.5 the two circles overlap.
    a->transform().SetPosition({0.5f, 0});
    a->SetActive(true);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
}

TEST_F(PhysicsTest, MoveIsKeptWhenAnotherColliderLeavesInTheSameFrame) {
    engine::GameObject* gone = Spawn("Gone", {9, 9});
    Circle(gone, 0.5f);
    Circle(Spawn("B", {0, 0}), 0.5f);
    engine::GameObject* a = Spawn("A", {-5, 0}, true);
    Circle(a, 0.5f);
    StepFrame();
    a->transform().SetPosition({0.5f, 0});
    // The object about to go is moved as well, so this frame holds a move whose collider
    // disappears beside one that must still be carried out.
    gone->transform().SetPosition({8, 8});
    world.Destroy(gone);
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"Gone destroyed", "B+A", "A+B"}));
}

struct DegenerateCase {
    const char* name;
    std::vector<Vec2> points;
    engine::Vec3 scale;
};

void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.name; }

// The rows have too few corners, too many (a Box2D polygon holds at most 8), corners on one line,
// corners about 0.001 apart, and a sound triangle collapsed by a scale of 0 on both axes or on y
// alone.
const DegenerateCase kDegenerateCases[] = {
    {"TwoPoints", {{0, 0}, {1, 0}}, {1, 1, 1}},
    {"NinePoints", {{1, 0}, {0.77f, 0.64f}, {0.17f, 0.98f}, {-0.5f, 0.87f}, {-0.94f, 0.34f}, {-0.94f, -0.34f},
                    {-0.5f, -0.87f}, {0.17f, -0.98f}, {0.77f, -0.64f}}, {1, 1, 1}},
    {"Collinear", {{0, 0}, {1, 0}, {2, 0}}, {1, 1, 1}},
    {"CornersWelded", {{0, 0}, {0.001f, 0}, {0.0005f, 0.001f}}, {1, 1, 1}},
    {"ScaledToZero", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, {0, 0, 1}},
    {"FlattenedByScale", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, {1, 0, 1}},
};

class DegeneratePolygonTest : public PhysicsTest, public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(DegeneratePolygonTest, TakesNoPartUntilItHasArea) {
    engine::GameObject* a = Spawn("A", {0, 0}, true);
    a->transform().SetLocalScale(GetParam().scale);
    auto* polygon = a->AddComponent<engine::PolygonCollider2D>();
    polygon->SetPoints(GetParam().points);
    Circle(Spawn("B", {0, 0}), 1.0f);
    StepFrame();
    EXPECT_EQ(TakeLog(), Log{});
    // The one hit is B. NinePoints would enclose the origin too, so a second hit would mean that
    // the polygon had been let in.
    EXPECT_EQ(physics().OverlapPointAll({0, 0}).size(), 1u);

    // Scale and points are both put right, because a row may be spoilt by either of them.
    a->transform().SetLocalScale({1, 1, 1});
    polygon->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"A+B", "B+A"}));
}

INSTANTIATE_TEST_SUITE_P(Polygons, DegeneratePolygonTest, ::testing::ValuesIn(kDegenerateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BoxScaledToNothingTakesNoPart) {
    engine::GameObject* popup = Spawn("Popup", {0, 0}, true);
    popup->transform().SetLocalScale({0, 0, 1});
    Box(popup, {2, 2});
    Circle(Spawn("B", {0, 0}), 0.5f);
    StepFrame();
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(physics().OverlapPointAll({0, 0}).size(), 1u);

    // The box's size is not set again, so the change of scale has to bring the shape back by
    // itself.
    popup->transform().SetLocalScale({1, 1, 1});
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"Popup+B", "B+Popup"}));
}

}  // namespace
