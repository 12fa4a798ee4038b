#include <gtest/gtest.h>

#include "engine/render/ArtDensity.h"

namespace engine {
namespace {

TEST(ArtDensityTest, OnlyAPlayAreaThatWouldDrawArtAboveOnePointThreeTimesItsReferenceSizeTakesTheFinerSet) {
    const struct {
        int width, height;
        float density;
    } cases[] = {
        {1080, 1920, 1},  // the reference
        {540, 960, 1},    // the default window
        {1080, 2496, 1},  // 1.3 times as tall: still the reference set
        {1080, 2497, 1.5f},
        {1404, 1920, 1},  // 1.3 times as wide (the patient grows with the width)
        {1405, 1920, 1.5f},
        {1080, 2340, 1},  // a tall phone, 9:19.5
        {1170, 2532, 1.5f},  // ... at 1.32 times the reference height
        {1536, 2048, 1.5f},  // a tablet: the patient 1.42 times its reference size
        {1200, 1920, 1},  // 10:16
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArtDensity::For(c.width, c.height), c.density) << c.width << " x " << c.height;
    EXPECT_EQ(ArtDensity::Folder(1), "sprites");
    EXPECT_EQ(ArtDensity::Folder(1.5f), "sprites@1.5x");
}

}  // namespace
}  // namespace engine
