// Begin and end of overlap for every pair of shape kinds, with offsets, rotation and scale applied.
// A sits at the origin with a body; B is placed by the case and then taken far away.
#include "PhysicsTest.h"

using engine::Vec2;

namespace {

// radius matters only for circles and points only for polygons. Boxes are always 1 x 1 before
// scale, so a case changes their size through scale.
struct PlacedShape {
    enum Kind { Circle, Box, Polygon } kind;
    float radius = 0.5f;
    std::vector<Vec2> points{};
    Vec2 offset{};
    Vec2 scale{1, 1};
    float degrees = 0;
};

struct PairCase {
    const char* name;
    PlacedShape a;
    PlacedShape b;
    Vec2 bPosition;
    bool overlaps;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// With the defaults, both shapes reach 0.5 from their centre along x, so two of them meet at a
// distance of 1.
const PlacedShape kCircle{PlacedShape::Circle};
const PlacedShape kBox{PlacedShape::Box};
// A triangle pointing along +x with its tip at x = 1.
const std::vector<Vec2> kArrow{{0, -1}, {1, 0}, {0, 1}};

PlacedShape PlacedCircle(float radius, Vec2 offset = {}, Vec2 scale = {1, 1}) {
    return {PlacedShape::Circle, radius, {}, offset, scale};
}
// The 0 fills the radius slot, which AddShape does not read for a box.
PlacedShape PlacedBox(Vec2 offset, Vec2 scale, float degrees) {
    return {PlacedShape::Box, 0, {}, offset, scale, degrees};
}
PlacedShape PlacedPolygon(std::vector<Vec2> points, Vec2 offset = {}, Vec2 scale = {1, 1}, float degrees = 0) {
    return {PlacedShape::Polygon, 0, std::move(points), offset, scale, degrees};
}

const PairCase kPairCases[] = {
    {"CircleCircleApart", kCircle, kCircle, {1.05f, 0}, false},
    {"CircleCircleTouching", kCircle, kCircle, {0.95f, 0}, true},
    {"CircleGrowsWithLargerScaleAxis", kCircle, PlacedCircle(0.5f, {}, {0.5f, 2}), {1.4f, 0}, true},
    {"CircleGrowsWithFlippedScale", kCircle, PlacedCircle(0.5f, {}, {-2, 1}), {1.4f, 0}, true},
    {"CircleOffsetIsScaled", kCircle, PlacedCircle(0.25f, {-0.5f, 0}, {2, 2}), {1.9f, 0}, true},
    {"CircleOffsetUnscaledApart", kCircle, PlacedCircle(0.25f, {-0.5f, 0}), {1.9f, 0}, false},
    {"BoxBoxApart", kBox, kBox, {1.02f, 0}, false},
    {"BoxBoxTouching", kBox, kBox, {0.98f, 0}, true},
    {"BoxTurnedCornerReaches", kBox, PlacedBox({}, {1, 1}, 45), {1.15f, 0}, true},
    {"BoxTurnedCornerShort", kBox, PlacedBox({}, {1, 1}, 45), {1.25f, 0}, false},
    {"BoxScaledWide", kBox, PlacedBox({}, {3, 1}, 0), {1.9f, 0}, true},
    {"BoxOffsetTurnsWithObject", kBox, PlacedBox({1, 0}, {1, 1}, 180), {1.9f, 0}, true},
    {"BoxOffsetUnturnedApart", kBox, PlacedBox({1, 0}, {1, 1}, 0), {1.9f, 0}, false},
    {"CircleBoxCorner", kBox, kCircle, {0.8f, 0.8f}, true},
    {"CircleBoxCornerApart", kBox, kCircle, {0.9f, 0.9f}, false},
    {"PolygonCircle", kCircle, PlacedPolygon({{0, 0}, {2, 0}, {0, 2}}), {0.45f, -1}, true},
    {"PolygonCircleApart", kCircle, PlacedPolygon({{0, 0}, {2, 0}, {0, 2}}), {0.55f, -1}, false},
    {"PolygonTurnedReachesBox", kBox, PlacedPolygon(kArrow, {}, {1, 1}, 180), {1.2f, 0}, true},
    {"PolygonUnturnedApartFromBox", kBox, PlacedPolygon(kArrow), {1.2f, 0}, false},
    {"PolygonFlippedReachesBox", kBox, PlacedPolygon(kArrow, {}, {-1, 1}), {1.2f, 0}, true},
    {"PolygonOffsetReachesBox", kBox, PlacedPolygon(kArrow, {-1, 0}), {1.2f, 0}, true},
    {"PolygonPolygonTips", PlacedPolygon(kArrow), PlacedPolygon(kArrow, {}, {1, 1}, 180), {1.9f, 0}, true},
    {"PolygonPolygonTipsApart", PlacedPolygon(kArrow), PlacedPolygon(kArrow, {}, {1, 1}, 180), {2.1f, 0}, false},
};

class ShapePairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
protected:
    // Scale and rotation go on the object but the offset goes on the collider, so the offset is
    // itself scaled and turned. A box at 1.9 with offset (1, 0) turned 180 degrees is centred at
    // 0.9 and reaches back to 0.4.
    void AddShape(engine::GameObject* obj, const PlacedShape& shape) {
        obj->transform().SetLocalScale({shape.scale.x, shape.scale.y, 1});
        obj->transform().SetLocalEulerAngles({0, 0, shape.degrees});
        engine::Collider2D* collider = nullptr;
        switch (shape.kind) {
            case PlacedShape::Circle: collider = Circle(obj, shape.radius); break;
            case PlacedShape::Box: collider = Box(obj, {1, 1}); break;
            case PlacedShape::Polygon: {
                // The fixture has helpers for circles and boxes only, so the polygon is added
                // directly.
                auto* polygon = obj->AddComponent<engine::PolygonCollider2D>();
                polygon->SetPoints(shape.points);
                collider = polygon;
                break;
            }
        }
        collider->SetOffset(shape.offset);
    }
};

// Only A has a body, which is enough for the pair to be tested.
TEST_P(ShapePairTest, BeginsWhenPlacedAndEndsWhenTakenAway) {
    const PairCase& c = GetParam();
    engine::GameObject* a = Spawn("A", {0, 0}, true);
    AddShape(a, c.a);
    engine::GameObject* b = Spawn("B", c.bPosition);
    AddShape(b, c.b);

    StepFrame();
    EXPECT_EQ(TakeLog(), (c.overlaps ? Log{"A+B", "B+A"} : Log()));

    // Far beyond the reach of any case, so an overlap must end. A pair that never overlapped must
    // stay silent here too, with no end lacking a begin.
    b->transform().SetPosition({50, 50});
    StepFrame();
    EXPECT_EQ(TakeLog(), (c.overlaps ? Log{"A-B", "B-A"} : Log()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapePairTest, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
