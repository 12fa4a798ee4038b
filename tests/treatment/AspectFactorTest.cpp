/*
 * Checks AspectFactorOf against a table of portrait screen sizes.
 */
#include <gtest/gtest.h>

#include "game/treatment/AspectFactor.h"

TEST(AspectFactorTest, PortraitShapesScaleThePatientAndTheBin) {
    const struct {
        int width, height;
        // Width / height divided by 9/16: 1080 / 2400 = 0.45, and 0.45 / 0.5625 = 0.8.
        float factor;
    } cases[] = {
        {540, 960, 1.0f},              // 9:16
        {1080, 1920, 1.0f},
        {750, 1000, 1.333333f},        // 3:4, rounded to 6 decimals
        {1080, 2400, 0.8f},            // a tall phone
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AspectFactorOf(c.width, c.height), c.factor) << c.width << "x" << c.height;
}
