#include <gtest/gtest.h>

#include <functional>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

const std::array<Vec2, 4> kUnitUvs{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};

std::array<Vec2, 4> Square(float x) { return {Vec2{x, 0}, Vec2{x + 1, 0}, Vec2{x + 1, 1}, Vec2{x, 1}}; }

TEST(DrawListTest, ConsecutiveQuadsOfOneTextureAndClipShareABatch) {
    Texture a(1, 1, {255, 255, 255, 255}), b(1, 1, {255, 255, 255, 255});
    const struct {
        const char* name;
        std::vector<const Texture*> textures;
        size_t batches;
    } cases[] = {
        {"one texture", {&a, &a, &a}, 1},
        {"interleaved keeps order", {&a, &b, &a}, 3},
        {"runs", {&a, &a, &b, &b, nullptr}, 3},
    };
    for (const auto& c : cases) {
        DrawList list;
        float x = 0;
        for (const Texture* t : c.textures) list.AddQuad(t, Square(x++), kUnitUvs, {});
        EXPECT_EQ(list.batches().size(), c.batches) << c.name;
        EXPECT_EQ(list.vertices().size(), 4 * c.textures.size()) << c.name;
    }
}

TEST(DrawListTest, IndicesCountFromTheirBatchsFirstVertex) {
    Texture a(1, 1, {255, 255, 255, 255}), b(1, 1, {255, 255, 255, 255});
    DrawList list;
    list.AddQuad(&a, Square(0), kUnitUvs, {});
    list.AddQuad(&b, Square(1), kUnitUvs, {});
    list.AddQuad(&b, Square(2), kUnitUvs, {});
    const DrawBatch& second = list.batches()[1];
    EXPECT_EQ(second.firstVertex, 4);
    EXPECT_EQ(second.vertexCount, 8);
    EXPECT_EQ(second.indexCount, 12);
    std::vector<int> indices(list.indices().begin() + second.firstIndex, list.indices().end());
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // The corner given first keeps its place, so x of the second quad's vertex 4 is 2.
    EXPECT_EQ(list.vertices()[static_cast<size_t>(second.firstVertex) + 4].position, (Vec2{2, 0}));
}

TEST(DrawListTest, ClipsSplitBatchesAndNestInsideEachOther) {
    DrawList list;
    list.AddRect(nullptr, {0, 0}, {10, 10}, {});
    list.PushClip({{0, 0}, {100, 50}});
    list.AddRect(nullptr, {0, 0}, {10, 10}, {});
    list.PushClip({{20, 10}, {200, 200}});
    list.AddRect(nullptr, {0, 0}, {10, 10}, {});
    list.PopClip();
    list.AddRect(nullptr, {0, 0}, {10, 10}, {});
    list.PopClip();
    list.AddRect(nullptr, {0, 0}, {10, 10}, {});

    ASSERT_EQ(list.batches().size(), 5u);
    EXPECT_FALSE(list.batches()[0].clip);
    EXPECT_EQ(list.batches()[1].clip, (ClipRect{{0, 0}, {100, 50}}));
    EXPECT_EQ(list.batches()[2].clip, (ClipRect{{20, 10}, {100, 50}}));
    EXPECT_EQ(list.batches()[3].clip, list.batches()[1].clip);
    EXPECT_FALSE(list.batches()[4].clip);
}

TEST(DrawListTest, ARectMapsTheTopOfTheTextureToTheTopOfTheScreen) {
    DrawList list;
    list.AddRect(nullptr, {0, 0}, {4, 2}, {1, 0, 0, 0.5f});
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].position, (Vec2{0, 0}));
    EXPECT_EQ(v[0].uv, (Vec2{0, 1})) << "bottom-left corner, bottom row of the texture";
    EXPECT_EQ(v[2].position, (Vec2{4, 2}));
    EXPECT_EQ(v[2].uv, (Vec2{1, 0}));
    EXPECT_EQ(v[0].color, (std::array<uint8_t, 4>{255, 0, 0, 128}));
}

TEST(DrawListTest, AnOpaqueFullScreenRectangleHidesWhatCameBefore) {
    Texture solid(1, 1, {10, 20, 30, 255}), seeThrough(1, 1, {10, 20, 30, 254});
    const Vec2 screen{540, 960};
    const std::array<Vec2, 4> turned{Vec2{270, -400}, Vec2{1000, 480}, Vec2{270, 1400}, Vec2{-500, 480}};
    const struct {
        const char* name;
        std::function<void(DrawList&)> cover;
        bool hides;
    } cases[] = {
        {"opaque picture", [&](DrawList& l) { l.AddRect(&solid, {0, 0}, screen, {}); }, true},
        {"larger than the screen", [&](DrawList& l) { l.AddRect(&solid, {-10, -10}, {600, 1000}, {}); }, true},
        {"plain opaque colour", [&](DrawList& l) { l.AddRect(nullptr, {0, 0}, screen, {0, 0, 0, 1}); }, true},
        {"as triangles, as the UI submits them",
         [&](DrawList& l) {
             const auto white = Vertex::PackColor({1, 1, 1, 1});
             const Vertex v[4] = {{{0, 0}, white, {0, 1}}, {{540, 0}, white, {1, 1}}, {{0, 960}, white, {0, 0}},
                                  {{540, 960}, white, {1, 0}}};
             const int i[6] = {0, 1, 2, 2, 1, 3};
             l.AddTriangles(&solid, v, i);
         },
         true},
        {"translucent tint", [&](DrawList& l) { l.AddRect(&solid, {0, 0}, screen, {1, 1, 1, 0.99f}); }, false},
        {"picture with holes", [&](DrawList& l) { l.AddRect(&seeThrough, {0, 0}, screen, {}); }, false},
        {"short of an edge", [&](DrawList& l) { l.AddRect(&solid, {0, 1}, screen, {}); }, false},
        {"turned, not a rectangle on screen", [&](DrawList& l) { l.AddQuad(&solid, turned, kUnitUvs, {}); }, false},
        {"clipped",
         [&](DrawList& l) {
             l.PushClip({{0, 0}, screen});
             l.AddRect(&solid, {0, 0}, screen, {});
             l.PopClip();
         },
         false},
    };
    for (const auto& c : cases) {
        DrawList list;
        list.AddRect(&solid, {0, 0}, {10, 10}, {});
        list.AddRect(&seeThrough, {0, 0}, {10, 10}, {});
        size_t batches = list.batches().size();
        int index = list.batches().back().indexCount;
        c.cover(list);
        list.AddRect(&seeThrough, {0, 0}, {10, 10}, {});
        std::optional<DrawPosition> expected;
        if (c.hides) expected = list.batches().size() > batches ? DrawPosition{batches, 0} : DrawPosition{batches - 1, index};
        EXPECT_EQ(list.FirstVisible(screen.x, screen.y), expected) << c.name;
    }
}

}  // namespace
}  // namespace engine
