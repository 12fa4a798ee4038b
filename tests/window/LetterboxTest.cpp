#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

namespace engine {
namespace {

TEST(LetterboxTest, ThePlayAreaKeepsNineBySixteenWithBars) {
    const struct {
        int width, height;
        Letterbox expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},       // the default window: no bars
        {1080, 960, {270, 0, 540, 960}},    // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
        {1080, 1920, {0, 0, 1080, 1920}},   // the reference size, e.g. a high-DPI window
    };
    for (const auto& c : cases) {
        Letterbox box = Letterbox::Fit(c.width, c.height);
        EXPECT_EQ(box.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(box.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(box.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(box.height, c.expected.height) << c.width << "x" << c.height;
    }
}

TEST(LetterboxTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    Letterbox bars = Letterbox::Fit(1080, 960);
    EXPECT_EQ(bars.ToScreen({270, 960}, {1, 1}), (Vec2{0, 0}));
    EXPECT_EQ(bars.ToScreen({810, 0}, {1, 1}), (Vec2{540, 960}));
    EXPECT_EQ(bars.ToScreen({100, 480}, {1, 1}).x, -170) << "a point on a bar lies outside the play area";

    Letterbox hiDpi = Letterbox::Fit(1080, 1920);  // a 540 x 960 window at two pixels per point
    EXPECT_EQ(hiDpi.ToScreen({270, 240}, {2, 2}), (Vec2{540, 1440}));
}

}  // namespace
}  // namespace engine
