#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

namespace engine {
namespace {

TEST(LetterboxTest, EveryShapeFromNineByTwentyOneToThreeByFourIsFilledAndOthersGetBars) {
    const struct {
        int width, height;
        Letterbox expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},        // the default window, 9:16
        {1080, 1920, {0, 0, 1080, 1920}},    // the reference size, e.g. a high-DPI window
        {1170, 2532, {0, 0, 1170, 2532}},    // a modern phone, 9:19.5
        {1536, 2048, {0, 0, 1536, 2048}},    // a tablet, exactly 3:4
        {900, 2100, {0, 0, 900, 2100}},      // exactly 9:21
        {769, 1024, {0, 0, 768, 1024}},      // a pixel wider than 3:4: a bar of a pixel
        {1080, 960, {180, 0, 720, 960}},     // wider: bars left and right, the play area 3:4
        {900, 2101, {0, 0, 900, 2100}},      // a pixel taller than 9:21
        {540, 1400, {0, 70, 540, 1260}},     // taller: bars above and below, the play area 9:21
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
    EXPECT_EQ(bars.ToScreen({180, 960}, {1, 1}), (Vec2{0, 0}));
    EXPECT_EQ(bars.ToScreen({900, 0}, {1, 1}), (Vec2{720, 960}));
    EXPECT_EQ(bars.ToScreen({100, 480}, {1, 1}).x, -80) << "a point on a bar lies outside the play area";

    Letterbox hiDpi = Letterbox::Fit(1080, 1920);  // a 540 x 960 window at two pixels per point
    EXPECT_EQ(hiDpi.ToScreen({270, 240}, {2, 2}), (Vec2{540, 1440}));
}

}  // namespace
}  // namespace engine
