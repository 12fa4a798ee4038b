/*
 * Checks the tween helpers that drive a Transform's position, rotation and scale, in world and in
 * local space. Each test starts tweens through the fixture's manager, steps the world half a
 * second at a time and compares the transform with numbers worked out by hand. The object hangs
 * under a parent shifted to x 10, so mixing up world and local positions shows as an error of 10.
 */
#include <gtest/gtest.h>

#include "engine/tween/TransformTweens.h"
#include "TweenFixture.h"

namespace engine {
namespace {

class TransformTweens : public TweenFixture {
protected:
    GameObject* parent = world.CreateGameObject("parent");
    GameObject* obj = world.CreateGameObject("obj", &parent->transform());
    Transform& t = obj->transform();

    void SetUp() override { parent->transform().SetLocalPosition({10, 0, 0}); }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(TransformTweens, MoveReachesTheWorldPositionAndLocalMoveTheLocalOne) {
    // World x 1 under a parent at 10 means local x -9; the second tween then aims at local x 1,
    // which is world x 11.
    DOMove(tweens, t, {1, 2, 0}, 0.5f);
    Seconds(0.5);
    ExpectNear(t.position(), {1, 2, 0});
    DOLocalMove(tweens, t, {1, 2, 0}, 0.5f);
    Seconds(0.5);
    ExpectNear(t.position(), {11, 2, 0});
}

// Someone else may move the other axis meanwhile (a drag, another tween).
TEST_F(TransformTweens, OneAxisMovesLeaveTheOtherAxes) {
    DOMoveX(tweens, t, 14, 1).SetEase(Ease::Linear);
    DOLocalMoveY(tweens, t, 4, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    // Halfway, world x has gone from 10 to 12 on its way to 14, and y from 0 to 2 on its way to 4.
    ExpectNear(t.position(), {12, 2, 0});
    // Only z changes here, with both tweens still running; a tween that wrote back a whole
    // position remembered from its start would undo the 7.
    t.SetLocalPosition({t.localPosition().x, t.localPosition().y, 7});
    Seconds(0.5);
    ExpectNear(t.position(), {14, 4, 7});
    DOMoveY(tweens, t, -1, 0.5f);
    DOLocalMoveX(tweens, t, 0, 0.5f);
    Seconds(0.5);
    ExpectNear(t.localPosition(), {0, -1, 7});
}

TEST_F(TransformTweens, ScaleUniformAndPerAxis) {
    DOScale(tweens, t, 2, 0.5f);
    Seconds(0.5);
    ExpectNear(t.localScale(), {2, 2, 2});
    DOScale(tweens, t, Vec3{1, 3, 1}, 0.5f);
    Seconds(0.5);
    ExpectNear(t.localScale(), {1, 3, 1});
}

struct RotateCase {
    const char* name;
    float from, to;
    RotateMode mode;
    float half;  // linear, halfway
};

class Rotate : public TransformTweens, public testing::WithParamInterface<RotateCase> {};

TEST_P(Rotate, TurnsTheChosenWayAndEndsOnTheAskedAngle) {
    const RotateCase c = GetParam();
    t.SetLocalEulerAngles({0, 0, c.from});
    DOLocalRotate(tweens, t, c.to, 1, c.mode).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(t.localEulerAngles().z, c.half, 1e-3);
    Seconds(0.5);
    // Compared exactly: the asked angle reads back as given, so -27 and 720 are not wrapped into 0
    // to 360.
    EXPECT_EQ(t.localEulerAngles().z, c.to);
}

// From 350 to 10 the short way is 20 forward, passing 360, read as 0, in the middle; the long way
// is 340 back, with 350 - 170 = 180 there. The shortest turn from 0 to 720 has no distance to
// cover, so it already reads 720 halfway.
INSTANTIATE_TEST_SUITE_P(Cases, Rotate,
                         testing::Values(RotateCase{"ShortestAcrossZero", 350, 10, RotateMode::Shortest, 0},
                                         RotateCase{"ShortestBackwards", 27, -27, RotateMode::Shortest, 0},
                                         RotateCase{"ShortestOfAFullTurn", 0, 720, RotateMode::Shortest, 720},
                                         RotateCase{"Beyond360TurnsTwice", 0, 720, RotateMode::Beyond360, 360},
                                         RotateCase{"Beyond360TheLongWay", 350, 10, RotateMode::Beyond360, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTweens, WorldRotationIsRelativeToTheParent) {
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    DORotate(tweens, t, 180, 0.5f);
    Seconds(0.5);
    // The parent contributes 90 of the 180 degrees, which leaves 90 for the local angle.
    EXPECT_NEAR(t.eulerAngles().z, 180, 1e-3);
    EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3);
}

TEST_F(TransformTweens, KillByTransformStopsItsTweensOnly) {
    Transform& other = parent->transform();
    DOScale(tweens, t, 2, 1);
    DOLocalMove(tweens, t, {5, 5, 0}, 1);
    DOScale(tweens, other, 3, 1);
    Seconds(0.5);
    EXPECT_EQ(tweens.Kill(&t), 2);
    Seconds(0.5);
    // No ease was set, and the default one is ahead of linear at half time: 0.75 of the way from 1
    // to 2, where linear would give 1.5.
    EXPECT_NEAR(t.localScale().x, 1.75f, 1e-4);
    ExpectNear(other.localScale(), {3, 3, 3});
}

}  // namespace
}  // namespace engine
