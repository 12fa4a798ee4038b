/*
 * Loads sprites from generated PNGs and checks the size, pivot and error text that come out, with
 * and without the optional pivots.json and bake.json tables beside the pictures. Each test creates
 * its RenderContent first, since that points Resources at a fresh folder, and writes its files
 * before the Load that needs them. The object clears Resources when it goes, which lets names such
 * as "a" and "teeth/tooth" be used again with other tables.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "RenderContent.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprite.h"
#include "tools/ContentChecker.h"

namespace engine {
namespace {

TEST(SpriteAssetTest, SizeIsHalfTheBakedPictureAndThePivotComesFromTheTable) {
    test::RenderContent content;
    content.WriteSprite("teeth/tooth", 200, 120);
    content.WriteSprite("plain", 64, 32);
    content.WriteFile("sprites/pivots.json", R"({"teeth/tooth": [0.25, 1.0]})");

    std::string error;
    const Sprite* tooth = Resources::Get().Load<Sprite>("teeth/tooth", &error);
    ASSERT_TRUE(tooth) << error;
    EXPECT_EQ(tooth->size, (Vec2{100, 60}));
    // World size is sprite pixels at 100 to the unit, so 100 x 60 gives 1.0 x 0.6, while the
    // texture keeps its full 200 pixels of width.
    EXPECT_EQ(tooth->worldSize(), (Vec2{1.0f, 0.6f}));
    EXPECT_EQ(tooth->pivot, (Vec2{0.25f, 1.0f}));
    // The pivot is the local origin: the top-left corner sits a quarter of the width to its left.
    EXPECT_EQ(tooth->LocalPoint({0, 1}), (Vec2{-0.25f, 0}));
    EXPECT_EQ(tooth->texture->width(), 200);

    const Sprite* plain = Resources::Get().Load<Sprite>("plain", &error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->pivot, (Vec2{0.5f, 0.5f}));
    // Compares pointers: a second Load has to hand back the same object.
    EXPECT_EQ(Resources::Get().Load<Sprite>("plain"), plain) << "loaded once";
}

TEST(SpriteAssetTest, TheBakeTablesZoomOfTheLongestMatchingPrefixGivesTheSize) {
    // A picture baked finer or coarser keeps its size in sprite pixels, so the layout stays put.
    test::RenderContent content;
    // Prefixes are matched against the text of the name, not whole folders. "ui/big_button" fits
    // both "ui/" and "ui/big"; the longer one wins, giving 600 / 3 = 200 by 360 / 3 = 120. A zoom
    // below 1 enlarges: 50 / 0.5 = 100.
    content.WriteFile("sprites/bake.json", R"({"zoom": {"ui/": 1, "ui/big": 3, "cards/": 0.5}, "copies": {}})");
    const struct {
        const char* path;
        int width, height;
        Vec2 size;
    } cases[] = {
        {"teeth/tooth", 200, 120, {100, 60}},  // no prefix matches: twice the size, as world art is baked
        {"ui/button", 200, 120, {200, 120}},
        {"ui/big_button", 600, 360, {200, 120}},
        {"cards/face", 50, 30, {100, 60}},
    };
    for (const auto& c : cases) {
        content.WriteSprite(c.path, c.width, c.height);
        std::string error;
        const Sprite* sprite = Resources::Get().Load<Sprite>(c.path, &error);
        ASSERT_TRUE(sprite) << c.path << ": " << error;
        EXPECT_EQ(sprite->size, c.size) << c.path;
    }
}

TEST(SpriteAssetTest, ABadBakeTableFailsSpritesWithOneMessage) {
    test::RenderContent content;
    content.WriteSprite("a", 4, 4);
    // The sprite "a" does not start with "ui/", yet it fails too: one bad entry spoils the whole
    // table.
    content.WriteFile("sprites/bake.json", R"({"zoom": {"ui/": 0}})");
    std::string error;
    EXPECT_EQ(Resources::Get().Load<Sprite>("a", &error), nullptr);
    EXPECT_EQ(error, "sprites/bake.json: \"zoom\": \"ui/\": expected a number above 0");
}

TEST(SpriteAssetTest, AMissingOrBrokenPictureFailsWithOneLineNamingIt) {
    test::RenderContent content;
    content.WriteFile("sprites/broken.png", "not a picture at all");
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"missing", "sprites/missing.png: missing file"},
        {"broken", "sprites/broken.png: not a PNG picture"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(Resources::Get().Load<Sprite>(c.path, &error), nullptr) << c.path;
        // rfind from position 0 matches only at the start, so the message must begin with the
        // file's name but may go on with more detail.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(SpriteAssetTest, ABadPivotTableFailsSpritesWithOneMessage) {
    test::RenderContent content;
    content.WriteSprite("a", 4, 4);
    // A pivot needs two numbers and this one has a single value; the message names both the table
    // and the entry.
    content.WriteFile("sprites/pivots.json", R"({"a": [0.5]})");
    std::string error;
    EXPECT_EQ(Resources::Get().Load<Sprite>("a", &error), nullptr);
    EXPECT_EQ(error, "sprites/pivots.json: \"a\": expected [px, py]");
}

TEST(SpriteAssetTest, TheContentCheckReportsABrokenPicture) {
    test::RenderContent content;
    content.WriteSprite("fine", 4, 4);
    content.WriteFile("sprites/ui/broken.png", "garbage");
    std::ostringstream out;
    // The result is the number of problems found. project.json lists no scenes, so the broken
    // picture is found without a scene that uses it.
    EXPECT_EQ(tools::CheckContent(content.root(), out), 1);
    EXPECT_NE(out.str().find("sprites/ui/broken.png: not a PNG picture"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("fine"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace engine
