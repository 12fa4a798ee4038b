/*
 * Checks how a DrawList gathers quads, rectangles and triangles into batches, and what it can then
 * say about a frame. Most tests submit a few shapes and read back batches, vertices and indices,
 * with 1 x 1 textures whose identity or alpha is what counts. FirstVisible is asked where drawing
 * may start for an area because something opaque hides all before it, and ChangedAreas which parts
 * of the screen differ between two lists. Submission order is drawing order, so the expectations
 * depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Corners run from bottom left to bottom right, top right and top left, as in Square. Screen y
// grows upwards while v grows downwards, so the bottom corners have v 1.
const std::array<Vec2, 4> kUnitUvs{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};

std::array<Vec2, 4> Square(float x) { return {Vec2{x, 0}, Vec2{x + 1, 0}, Vec2{x + 1, 1}, Vec2{x, 1}}; }

// Merging both a quads of a, b, a would draw the last one beneath b, so that row needs 3 batches.
// A null texture, a plain coloured quad, forms a run of its own: a a, b b, null makes 3.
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
        // Sharing a batch saves draw calls, not vertices: each quad still brings its own four.
        EXPECT_EQ(list.vertices().size(), 4 * c.textures.size()) << c.name;
    }
}

TEST(DrawListTest, IndicesCountFromTheirBatchsFirstVertex) {
    Texture a(1, 1, {255, 255, 255, 255}), b(1, 1, {255, 255, 255, 255});
    DrawList list;
    list.AddQuad(&a, Square(0), kUnitUvs, {});
    list.AddQuad(&b, Square(1), kUnitUvs, {});
    list.AddQuad(&b, Square(2), kUnitUvs, {});
    // This batch starts after a's four vertices and holds both b quads: 2 x 4 vertices and 2 x 6
    // indices.
    const DrawBatch& second = list.batches()[1];
    EXPECT_EQ(second.firstVertex, 4);
    EXPECT_EQ(second.vertexCount, 8);
    EXPECT_EQ(second.indexCount, 12);
    // Copying to the end of the index list takes just this batch, because it is the last one.
    std::vector<int> indices(list.indices().begin() + second.firstIndex, list.indices().end());
    // The numbers start at 0 although the batch starts at vertex 4, and the second quad's are the
    // first's plus 4.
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

    // The five rectangles are identical, so the clip alone splits them. Batches 1 and 3 have equal
    // clips but stay apart, as batch 2 is drawn between them.
    ASSERT_EQ(list.batches().size(), 5u);
    EXPECT_FALSE(list.batches()[0].clip);
    EXPECT_EQ(list.batches()[1].clip, (ClipRect{{0, 0}, {100, 50}}));
    // The inner clip is cut to the outer one: {20, 10} to {200, 200} within {0, 0} to {100, 50}
    // leaves {20, 10} to {100, 50}.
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
    // Half alpha is 127.5 of 255 and is rounded up to 128, not cut to 127.
    EXPECT_EQ(v[0].color, (std::array<uint8_t, 4>{255, 0, 0, 128}));
}

TEST(DrawListTest, AnOpaqueFullScreenRectangleHidesWhatCameBefore) {
    // Alpha 254 is one step short of opaque, which already rules a picture out as a cover.
    Texture solid(1, 1, {10, 20, 30, 255}), seeThrough(1, 1, {10, 20, 30, 254});
    const Vec2 screen{540, 960};
    // This diamond does cover the screen, at y 0 from about x -80 to 602, yet it must not count,
    // since its sides are not parallel to the screen's.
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
             // The triangles share the edge from 1 to 2, unlike AddQuad's 0, 1, 2, 0, 2, 3, so a
             // cover has to be recognised in this layout too.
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
             // The clip is as large as the screen and cuts nothing away, but a clipped rectangle
             // is still not taken as a cover.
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
        // Read before the cover goes in. One solid and one see-through batch make the count 2, so
        // a cover that opens its own batch is expected at {2, 0}.
        size_t batches = list.batches().size();
        int index = list.batches().back().indexCount;
        c.cover(list);
        list.AddRect(&seeThrough, {0, 0}, {10, 10}, {});
        std::optional<DrawPosition> expected;
        if (c.hides) expected = list.batches().size() > batches ? DrawPosition{batches, 0} : DrawPosition{batches - 1, index};
        EXPECT_EQ(list.FirstVisible({{0, 0}, screen}), expected) << c.name;
    }
}

TEST(DrawListTest, AnOpaqueRectangleHidesWhatCameBeforeOnlyWhereItCovers) {
    Texture solid(1, 1, {10, 20, 30, 255});
    DrawList list;
    list.AddRect(nullptr, {0, 0}, {10, 10}, {});
    list.AddRect(&solid, {0, 0}, {100, 100}, {});
    const DrawPosition atCover{1, 0};
    // Touching edges count as covered: this area ends at 100, just where the rectangle does. The
    // next one reaches to 101, and that one column is enough for no answer.
    EXPECT_EQ(list.FirstVisible({{10, 10}, {100, 100}}), atCover);
    EXPECT_EQ(list.FirstVisible({{50, 50}, {101, 100}}), std::nullopt);
}

// A small frame: two pictures, a plain quad inside a clip, and one more picture out of sight.
struct SmallFrame {
    const Texture* first;
    const Texture* second;
    Vec2 firstAt{10, 10};
    Color secondColor{1, 1, 1, 1};
    ClipRect clip{{0, 0}, {540, 960}};
    // The quad is 20 wide, so both -100 and -200 leave it wholly left of the screen, and moving
    // between them must report nothing.
    float hiddenX = -100;
    // Leaving the first quad out shifts every later quad forward in the list. They must still be
    // matched with their old selves, as the expected area is that of the removed quad alone.
    bool removeFirst = false;
    bool addLast = false;

    DrawList Build() const {
        DrawList list;
        if (!removeFirst) list.AddRect(first, firstAt, firstAt + Vec2{20, 20}, {});
        list.AddRect(first, {hiddenX, 10}, {hiddenX + 20, 30}, {});
        list.AddRect(second, {100, 100}, {120, 120}, secondColor);
        list.PushClip(clip);
        list.AddRect(nullptr, {200, 300}, {240, 340}, {0, 0, 1, 0.5f});
        list.PopClip();
        if (addLast) list.AddRect(first, {400, 500}, {410, 510}, {});
        return list;
    }
};

TEST(DrawListTest, TheChangedAreasHoldWhatDiffersFromTheFrameBefore) {
    // All three hold the same white pixel, so the changed texture row can be noticed only by which
    // texture is used, not by its contents.
    Texture a(1, 1, {255, 255, 255, 255}), b(1, 1, {255, 255, 255, 255}), c(1, 1, {255, 255, 255, 255});
    const SmallFrame before{&a, &b};
    // Each triangle's bounds, out to whole pixels with one to spare.
    const ClipRect first{{9, 9}, {31, 31}}, second{{99, 99}, {121, 121}};
    const struct {
        const char* name;
        std::function<void(SmallFrame&)> change;
        // Old and new places that overlap come back as one area: x 10 to 30 and 15 to 35 give 9 to
        // 36. The narrowed clip still reports the full 199 to 241, since the part now cut off has
        // to be painted over.
        std::vector<ClipRect> areas;
    } cases[] = {
        {"nothing", [](SmallFrame&) {}, {}},
        {"a moved quad, old and new place", [](SmallFrame& f) { f.firstAt = {15, 10}; }, {{{9, 9}, {36, 31}}}},
        {"a recoloured quad", [](SmallFrame& f) { f.secondColor = {1, 0, 0, 1}; }, {second}},
        {"a changed texture", [&](SmallFrame& f) { f.second = &c; }, {second}},
        {"a changed clip, what it showed and shows", [](SmallFrame& f) { f.clip = {{0, 0}, {220, 960}}; },
         {{{199, 299}, {241, 341}}}},
        {"an added quad", [](SmallFrame& f) { f.addLast = true; }, {{{399, 499}, {411, 511}}}},
        {"a removed quad", [](SmallFrame& f) { f.removeFirst = true; }, {first}},
        {"changes far apart, apart", [](SmallFrame& f) { f.firstAt = {15, 10}, f.secondColor = {1, 0, 0, 1}; },
         {{{9, 9}, {36, 31}}, second}},
        {"a move off the screen", [](SmallFrame& f) { f.hiddenX = -200; }, {}},
    };
    for (const auto& c : cases) {
        SmallFrame after = before;
        c.change(after);
        EXPECT_EQ(after.Build().ChangedAreas(before.Build(), 540, 960), c.areas) << c.name;
    }
}

TEST(DrawListTest, ManyChangesFarApartAreDrawnAgainInAFewAreasThatHoldThemAll) {
    // A 3 x 4 grid of squares too far apart to merge as they come.
    auto corner = [](int i) { return Vec2{180.0f * static_cast<float>(i % 3), 200.0f * static_cast<float>(i / 3)}; };
    // Squares of 40 at steps of 180 and 200 leave gaps of 140 and 160. The colour differs between
    // the two grids, so all twelve squares change.
    auto grid = [&](Color color) {
        DrawList list;
        for (int i = 0; i < 12; ++i) list.AddRect(nullptr, corner(i), corner(i) + Vec2{40, 40}, color);
        return list;
    };
    std::vector<ClipRect> areas = grid({1, 0, 0, 1}).ChangedAreas(grid({0, 1, 0, 1}), 540, 960);
    EXPECT_EQ(areas.size(), DrawList::kMaxChangedAreas);
    for (int i = 0; i < 12; ++i) {
        Vec2 lo = corner(i), hi = corner(i) + Vec2{40, 40};
        // Each square must lie inside a single area; being covered by two areas together would not
        // pass.
        bool held = std::any_of(areas.begin(), areas.end(), [&](const ClipRect& r) {
            return r.min.x <= lo.x && r.min.y <= lo.y && hi.x <= r.max.x && hi.y <= r.max.y;
        });
        EXPECT_TRUE(held) << "square " << i;
    }
}

}  // namespace
}  // namespace engine
