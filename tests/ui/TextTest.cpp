/*
 * Covers text from the font file to the mesh: line breaking and alignment, choice of glyphs, quads
 * and atlas baking, and the messages for fonts that can't be loaded. Each fixture holds a
 * UIContent, which points Resources at a temporary folder, so a font must be copied there before
 * it is loaded. Layout tests call TextLayout::Build directly and need no world; drawing tests call
 * Prepare, which bakes glyphs, before Populate, which writes the quads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UIContent.h"
#include "UIFixture.h"
#include "engine/data/AssetChecks.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::test {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() {
        content.CopyFont("Quicksand-Bold.ttf");
        content.CopyFont("DejaVuSans.ttf");
        std::string error;
        font = Resources::Get().Load<Font>("fonts/Quicksand-Bold.ttf", &error);
        // EXPECT, because the ASSERT macros return from the function and can't be used in a
        // constructor. A failed load is reported here, but the test body still runs.
        EXPECT_NE(font, nullptr) << error;
    }
    // Width of a text on one line.
    float Width(const char* text) const {
        // With wrapping off the empty rect can't break the line, so the size is that of the text
        // alone.
        return TextLayout::Build(*font, text, {0, 0, 0, 0}, {.fontSize = kSize, .wrap = false}).size.x;
    }
    static constexpr float kSize = 40;

    UIContent content;
    // Borrowed from Resources, which the destructor of content clears.
    const Font* font = nullptr;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndBreaksAWordWiderThanTheRect) {
    float twoWords = Width("Brush your");
    // Leaves room for two words but not the third. The first line must measure the same as \"Brush
    // your\" alone, so the space at the break adds no width.
    Rect rect{0, 0, twoWords + 5, 400};
    TextLayout layout = TextLayout::Build(*font, "Brush your teeth", rect, {.fontSize = kSize});
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_NEAR(layout.lines[0].width, twoWords, 1e-3);
    EXPECT_NEAR(layout.lines[1].width, Width("teeth"), 1e-3);
    // 5 + 4 + 5 letters.
    EXPECT_EQ(layout.glyphs.size(), 14u) << "spaces place no glyph";

    TextLayout narrow = TextLayout::Build(*font, "Toothbrush", {0, 0, Width("Tooth") + 1, 400}, {.fontSize = kSize});
    // The number of lines depends on the font's widths, so the test fixes only the minimum and
    // that each line fits.
    EXPECT_GE(narrow.lines.size(), 2u);
    for (const auto& line : narrow.lines) EXPECT_LE(line.width, Width("Tooth") + 1);

    TextLayout unwrapped = TextLayout::Build(*font, "Brush your teeth", rect, {.fontSize = kSize, .wrap = false});
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_EQ(TextLayout::Build(*font, "Brush\nyour teeth", {0, 0, 2000, 400}, {.fontSize = kSize}).lines.size(), 2u);
}

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlockInTheRect) {
    const Rect rect{-300, -200, 600, 400};
    const float ascent = font->Ascent(kSize), descent = font->Descent(kSize), line = font->LineHeight(kSize);
    // Descent is subtracted because it is negative, below the baseline. With ascent 40, descent
    // -10 and line height 50, the block is 40 + 10 + 50 = 100 tall; centred, its top is at 50 and
    // the first baseline at 50 - 40 = 10.
    const float block = ascent - descent + line;  // two lines
    const float longW = Width("Brush your"), shortW = Width("teeth");
    struct Case {
        TextAnchor anchor;
        float firstX, secondX, firstBaseline;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -300, -300, 200 - ascent},
        {TextAnchor::UpperCenter, -longW / 2, -shortW / 2, 200 - ascent},
        {TextAnchor::MiddleRight, 300 - longW, 300 - shortW, block / 2 - ascent},
        {TextAnchor::LowerLeft, -300, -300, -200 + block - ascent},
        {TextAnchor::LowerRight, 300 - longW, 300 - shortW, -200 + block - ascent},
    };
    for (const auto& c : cases) {
        TextLayout layout = TextLayout::Build(*font, "Brush your\nteeth", rect, {.fontSize = kSize, .alignment = c.anchor});
        ASSERT_EQ(layout.lines.size(), 2u);
        SCOPED_TRACE(static_cast<int>(c.anchor));
        EXPECT_NEAR(layout.lines[0].x, c.firstX, 1e-3);
        EXPECT_NEAR(layout.lines[1].x, c.secondX, 1e-3);
        EXPECT_NEAR(layout.lines[0].baseline, c.firstBaseline, 1e-3);
        EXPECT_NEAR(layout.lines[1].baseline, c.firstBaseline - line, 1e-3);
        EXPECT_NEAR(layout.glyphs.front().pen.x, c.firstX, 1e-3);
    }
}

TEST_F(TextLayoutTest, GlyphsTheFontLacksComeFromTheFallback) {
    const char32_t arrow = U'\u2192';
    // Index 0 is the missing glyph in a TrueType font. Without this check the test could pass
    // without using the fallback.
    ASSERT_EQ(font->face().GlyphIndex(arrow), 0) << "pick a character the game font lacks";
    Font::Glyph g = font->Find(arrow);
    EXPECT_NE(g.index, 0);
    // An index has meaning only within its own face, so Find returns both.
    EXPECT_NE(g.face, &font->face());
    EXPECT_EQ(font->Find(U'a').face, &font->face());
}

TEST_F(TextLayoutTest, MalformedUtf8ReadsAsReplacementCharacters) {
    // The literal is split because a hex escape would take the b as another digit. The last two
    // bytes begin a three-byte sequence that never ends, and each becomes its own replacement: a,
    // one replacement, b, two replacements make 5 glyphs.
    TextLayout layout = TextLayout::Build(*font, "a\xff" "b\xe2\x86", {0, 0, 2000, 100}, {.fontSize = kSize, .wrap = false});
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[1].glyph.index, font->Find(0xFFFD).index);
}

class TextDrawing : public UIFixture {
protected:
    TextDrawing() {
        content.CopyFont("Quicksand-Bold.ttf");
        GameObject* go = MakeRect("Label", canvas, {.size = {600, 200}});
        text = go->AddComponent<Text>();
        text->SetText("Hi there");
    }
    // Declared before the canvas so that the folder and project settings are in place when objects
    // are created.
    UIContent content;
    GameObject* canvas = MakeCanvas();
    Text* text = nullptr;
};

TEST_F(TextDrawing, DrawsOneQuadPerGlyphFromTheAtlasAndMoreForAnOutline) {
    UIMesh mesh;
    Rect rect = text->rectTransform()->rect();
    text->Prepare(1);
    text->Populate(mesh, rect, {1, 1, 1, 1}, 1);
    ASSERT_NE(mesh.texture, nullptr);
    // \"Hi there\" has 7 letters, and its space makes no quad.
    EXPECT_EQ(mesh.vertices.size(), 7u * 4);
    for (const Vertex& v : mesh.vertices) {
        EXPECT_GE(v.position.x, rect.xMin());
        EXPECT_LE(v.position.y, rect.yMax());
    }
    text->SetEffect(TextEffect::Outline);
    mesh.Clear();
    text->Populate(mesh, rect, {1, 1, 1, 1}, 1);
    // Nine quads per glyph. Quads are drawn in order, so the effect colour must come first and the
    // letters last.
    EXPECT_EQ(mesh.vertices.size(), 9u * 7 * 4);
    EXPECT_EQ(mesh.vertices.front().color, Vertex::PackColor(text->effectColor())) << "outline under the letters";
    EXPECT_EQ(mesh.vertices.back().color, Vertex::PackColor({1, 1, 1, 1}));
}

TEST_F(TextDrawing, BakesAtTheCanvasScaleAndOnlyGlyphsNotYetInTheAtlas) {
    text->Prepare(0.5f);
    // Atlases go by baked pixel size: 20 is a font size of 40 at the scale of 0.5 passed to
    // Prepare.
    GlyphAtlas& atlas = text->ResolvedFont()->Atlas(20);
    size_t baked = atlas.glyphCount();
    const Texture* before = &atlas.texture();
    text->Prepare(0.5f);
    EXPECT_EQ(atlas.glyphCount(), baked);
    EXPECT_EQ(&atlas.texture(), before) << "nothing new, the same texture";
    text->SetText("Très bien");
    text->Prepare(0.5f);
    // T, s, b and n are not in \"Hi there\" either, yet only è adds to the count, so the atlas
    // must already hold plain letters beyond those the first text used.
    EXPECT_EQ(atlas.glyphCount(), baked + 1);
}

class FontLoading : public UIFixture {
protected:
    UIContent content;
};

TEST_F(FontLoading, AMissingOrMalformedFontFailsWithOneMessageNamingIt) {
    content.CopyFont("Quicksand-Bold.ttf");
    std::string ttf;
    ASSERT_TRUE(ReadTextFile(content.root() / "fonts/Quicksand-Bold.ttf", ttf));
    content.WriteFile("fonts/Notes.ttf", "these are not glyphs");
    content.WriteFile("fonts/Cut.ttf", ttf.substr(0, 4000));
    struct Case {
        const char* font;
        const char* message;
    };
    const Case cases[] = {
        {"fonts/Nope.ttf", "prefabs/Label.json: .components[1].font: fonts/Nope.ttf: missing font file"},
        {"fonts/Notes.ttf", "prefabs/Label.json: .components[1].font: fonts/Notes.ttf: unreadable font (not a TrueType font)"},
        {"fonts/Cut.ttf",
         "prefabs/Label.json: .components[1].font: fonts/Cut.ttf: unreadable font (its tables run past the end of the file)"},
    };
    for (const auto& c : cases) {
        content.WriteFile("prefabs/Label.json", std::string(R"({"name": "Label", "components": [
            {"type": "RectTransform"}, {"type": "Text", "text": "Hi", "font": ")") + c.font + R"("}]})");
        // The same prefab path is rewritten for each case, so cached resources must go or the
        // previous prefab would be used again.
        Resources::Get().Clear();
        std::vector<std::string> errors;
        EXPECT_EQ(ContentLoader::Instantiate(*Resources::Get().Load<Prefab>("Label"), nullptr, errors), nullptr);
        // Comparing the whole list also checks that one bad font gives a single message.
        // Components count from 0, so [1] is the Text.
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
    }
}

TEST_F(FontLoading, TheContentCheckLoadsEveryFont) {
    content.CopyFont("Quicksand-Bold.ttf");
    content.WriteFile("fonts/Notes.ttf", "these are not glyphs");
    std::vector<std::string> problems;
    for (const AssetCheck& check : AssetChecks::All()) {
        if (check.folder != "fonts") continue;
        std::string error;
        for (const char* path : {"fonts/Quicksand-Bold", "fonts/Notes"})
            if (!check.load(path, error)) problems.push_back(error);
    }
    // Also fails if no check covers the fonts folder, since the list would then be empty.
    EXPECT_EQ(problems, std::vector<std::string>{"fonts/Notes.ttf: unreadable font (not a TrueType font)"});
}

}  // namespace
}  // namespace engine::test
