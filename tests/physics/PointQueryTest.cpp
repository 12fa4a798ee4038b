// A point query returns, among the colliders under the point whose layer is in the mask, the one
// drawn on top: by default the one whose object comes later in scene order.
#include "PhysicsTest.h"

namespace {

using engine::Collider2D;
using engine::Vec2;

class PointQueryTest : public PhysicsTest {
protected:
    // Two overlapping boxes: "Back" covers x in [-1, 1], "Front" x in [0, 2].
    void SetUp() override {
        back = Box(Spawn("Back", {0, 0}), {2, 2});
        front = Box(Spawn("Front", {1, 0}), {2, 2});
    }
    Collider2D* back = nullptr;
    Collider2D* front = nullptr;
};

TEST_F(PointQueryTest, LaterInSceneOrderIsOnTop) {
    EXPECT_EQ(physics().OverlapPoint({0.5f, 0}), front);
    EXPECT_EQ(physics().OverlapPoint({-0.5f, 0}), back);
    EXPECT_EQ(physics().OverlapPoint({3, 0}), nullptr);
    EXPECT_EQ(physics().OverlapPointAll({0.5f, 0}), (std::vector<Collider2D*>{front, back}));
}

TEST_F(PointQueryTest, SiblingOrderAndChildrenDecide) {
    engine::GameObject* parent = Spawn("Parent", {10, 0});
    Collider2D* first = Box(Spawn("First", {10, 0}, false, parent), {1, 1});
    Collider2D* second = Box(Spawn("Second", {10, 0}, false, parent), {1, 1});
    Collider2D* grandchild = Box(Spawn("Grandchild", {10, 0}, false, &first->gameObject()), {1, 1});
    EXPECT_EQ(physics().OverlapPoint({10, 0}), second);

    second->transform().SetAsFirstSibling();
    EXPECT_EQ(physics().OverlapPoint({10, 0}), grandchild);
    EXPECT_EQ(physics().OverlapPointAll({10, 0}), (std::vector<Collider2D*>{grandchild, first, second}));
}

TEST_F(PointQueryTest, LayerMaskSkipsOtherLayers) {
    front->gameObject().layer = 5;
    EXPECT_EQ(physics().OverlapPoint({0.5f, 0}, ~(1u << 5)), back);
    EXPECT_EQ(physics().OverlapPoint({0.5f, 0}, 1u << 5), front);
    EXPECT_EQ(physics().OverlapPoint({-0.5f, 0}, 1u << 5), nullptr);
}

TEST_F(PointQueryTest, InstalledDrawOrderWins) {
    physics().SetDrawOrder([this](const Collider2D& a, const Collider2D&) { return &a == back; });
    EXPECT_EQ(physics().OverlapPoint({0.5f, 0}), back);
    EXPECT_EQ(physics().OverlapPointAll({0.5f, 0}), (std::vector<Collider2D*>{back, front}));
}

TEST_F(PointQueryTest, SeesMovesAndSwitchesWithoutAStep) {
    front->transform().SetPosition({5, 0});
    EXPECT_EQ(physics().OverlapPoint({0.5f, 0}), back);
    back->SetEnabled(false);
    EXPECT_EQ(physics().OverlapPoint({0.5f, 0}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({5, 0}), front);
}

// Where each shape kind ends, with its object's transform and offset applied.
struct ContainCase {
    const char* name;
    Vec2 point;
    bool inside;
};

void PrintTo(const ContainCase& c, std::ostream* os) { *os << c.name; }

class ShapeContainsTest : public PhysicsTest, public ::testing::WithParamInterface<ContainCase> {};

TEST_P(ShapeContainsTest, PointIsFoundOnlyInsideTheShape) {
    // A circle of radius 0.5 at (10, 0) scaled 2: radius 1.
    engine::GameObject* circle = Spawn("Circle", {10, 0});
    circle->transform().SetLocalScale({2, 1, 1});
    Circle(circle, 0.5f);
    // A 2 x 1 box at (20, 0), offset 1 along its x, turned 90 degrees: x in [19.5, 20.5], y in [0, 2].
    engine::GameObject* box = Spawn("Box", {20, 0});
    box->transform().SetLocalEulerAngles({0, 0, 90});
    Box(box, {2, 1})->SetOffset({1, 0});
    // A triangle at (30, 0) through (0, 0), (2, 0), (0, 2), offset (-1, -1).
    auto* triangle = Spawn("Triangle", {30, 0})->AddComponent<engine::PolygonCollider2D>();
    triangle->SetPoints({{0, 0}, {2, 0}, {0, 2}});
    triangle->SetOffset({-1, -1});

    EXPECT_EQ(physics().OverlapPoint(GetParam().point) != nullptr, GetParam().inside);
}

const ContainCase kContainCases[] = {
    {"CircleInsideScaledRadius", {10, 0.95f}, true},
    {"CircleOutsideScaledRadius", {10, 1.05f}, false},
    {"BoxInsideTurnedOffset", {20.4f, 1.9f}, true},
    {"BoxOutsideTurnedOffset", {20.6f, 1.0f}, false},
    {"BoxOutsideWhereUnturnedWouldBe", {21.5f, 0}, false},
    {"TriangleInsideNearCorner", {29.1f, -0.9f}, true},
    {"TriangleOutsideHypotenuse", {30.1f, 0.1f}, false},
};

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeContainsTest, ::testing::ValuesIn(kContainCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
