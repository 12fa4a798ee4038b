/*
 * Checks the easing curves first as plain functions of a 0 to 1 time fraction, then as tweens
 * apply them. A table pins the start, midpoint and end of each listed curve, and Flash gets more
 * samples because its shape depends on a count. The last tests run tweens frame by frame to check
 * the default ease and that the count reaches the curve.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "TweenFixture.h"

namespace engine {
namespace {

struct EaseCase {
    // half is the expected value at time 0.5; it may lie outside 0 to 1, as the Back curves do.
    Ease ease;
    float half;
};

class EaseTable : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, StartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    const EaseCase c = GetParam();
    EXPECT_EQ(EaseValue(c.ease, 0), 0);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5);
    EXPECT_EQ(EaseValue(c.ease, 1), 1);
}

// Back overshoots by s = 1.70158: t^2 ((s + 1) t - s) at t = 0.5 is -0.0876975.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTable,
                         testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                                         EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                                         EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                                         EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                                         EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                                         EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
                                         EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InBack, -0.0876975f},
                                         EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f},
                                         EaseCase{Ease::Flash, 0.5f}));

// With n flashes the curve is a zigzag of 2n - 1 equal stretches. For n = 3 each is 0.2 long: up
// to 1 at 0.2, down to 0 at 0.4, and halfway up again at 0.5.
TEST(Flash, ReachesTheEndOncePerFlashAndTheStartInBetween) {
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.3f, 1), 0.3f, 1e-6);
    EXPECT_NEAR(EaseValue(Ease::Flash, 1 / 3.0f, 2), 1, 1e-5);
    EXPECT_NEAR(EaseValue(Ease::Flash, 2 / 3.0f, 2), 0, 1e-5);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.2f, 3), 1, 1e-5);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.4f, 3), 0, 1e-5);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.5f, 3), 0.5f, 1e-5);
}

using EaseInUse = TweenFixture;

TEST_F(EaseInUse, TheDefaultEaseIsOutQuad) {
    float v = 0;
    // Built directly with no ease set, so the default shows: 1 - (1 - 0.5)^2 = 0.75.
    tweens.To<float>(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1, 1);
    Seconds(0.5);
    EXPECT_NEAR(v, 0.75f, 1e-4);
}

TEST_F(EaseInUse, FlashCountIsSetWithTheEase) {
    float v = 0;
    Value(v, 1, 1).SetEase(Ease::Flash, 3);
    Seconds(0.4);
    EXPECT_NEAR(v, 0, 1e-4);
    Seconds(0.2);
    EXPECT_NEAR(v, 1, 1e-4);
}

}  // namespace
}  // namespace engine
