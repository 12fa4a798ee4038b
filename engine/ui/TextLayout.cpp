/*
 * Decodes UTF-8 to code points, splits them into lines and gives each visible glyph a pen
 * position. Breaking works on index spans into the parallel code point, glyph and advance arrays;
 * a second pass places each span once the number of lines, and so the block's height, is known.
 * Both passes measure through the same step function, so widths used for breaking and alignment
 * agree with the pen's movement. The y axis goes up, so later lines have smaller baselines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A malformed byte reads as U+FFFD and decoding goes on with the next byte.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow: 0 none, 110 one, 1110 two, 11110
        // three. Anything else, such as a stray continuation byte, gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Skips only the lead byte, so the byte that broke the sequence is read afresh: C3 41
            // gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

struct Span {
    size_t begin, end;  // code point indices; trailing spaces are not part of the width
    float width;
};

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::string_view utf8, const Rect& rect, const Settings& s) {
    TextLayout layout;
    std::vector<char32_t> cps = DecodeUtf8(utf8);
    std::vector<Font::Glyph> glyphs(cps.size());
    std::vector<float> advances(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
        glyphs[i] = font.Find(cps[i]);
        advances[i] = font.Advance(glyphs[i], s.fontSize);
    }
    // Kerning needs a left neighbour on the same line, so a line's first glyph has none.
    auto step = [&](size_t lineBegin, size_t i) {
        return advances[i] + (i > lineBegin ? font.Kerning(glyphs[i - 1], glyphs[i], s.fontSize) : 0.0f);
    };
    auto widthOf = [&](size_t begin, size_t end) {
        while (end > begin && IsSpace(cps[end - 1])) --end;
        float w = 0;
        for (size_t i = begin; i < end; ++i) w += step(begin, i);
        return w;
    };

    // Greedy breaking: a line takes words while they fit; the space at a break is dropped.
    std::vector<Span> spans;
    // The small slack keeps float rounding from wrapping a text that fits its rect exactly.
    const float maxWidth = rect.width + 1e-3f;
    size_t begin = 0, lastSpace = SIZE_MAX;
    float x = 0;
    auto emit = [&](size_t end) { spans.push_back({begin, end, widthOf(begin, end)}); };
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '\n') {
            emit(i);
            begin = i + 1;
            lastSpace = SIZE_MAX;
            x = 0;
            continue;
        }
        float w = step(begin, i);
        // Spaces may run past the edge without breaking the line. Requiring i > begin leaves at
        // least one glyph on each wrapped line, even in a rect of zero width.
        if (s.wrap && !IsSpace(cps[i]) && i > begin && x + w > maxWidth) {
            // With advances of 10, no kerning and a width of 50, "aaa bbb" overflows at the second
            // b: the line ends at the space, the next begins at the first b, and x restarts at 10.
            if (lastSpace != SIZE_MAX) {
                emit(lastSpace);
                begin = lastSpace + 1;
            } else {
                emit(i);
                begin = i;
            }
            lastSpace = SIZE_MAX;
            x = 0;
            // Measured again instead of subtracted, because the new first glyph loses its kerning.
            for (size_t k = begin; k < i; ++k) x += step(begin, k);
            w = step(begin, i);
        }
        if (IsSpace(cps[i])) lastSpace = i;
        x += w;
    }
    // A text ending in '\n' gets an empty last line here, while an empty text has no lines at all.
    if (!cps.empty()) emit(cps.size());

    const float ascent = font.Ascent(s.fontSize), descent = font.Descent(s.fontSize);
    const float lineHeight = font.LineHeight(s.fontSize) * s.lineSpacing;
    // The first line counts from ascent to descent, later ones by line height: ascent 30, descent
    // -10, line height 48 and three lines make 40 + 96 = 136.
    const float blockHeight = spans.empty() ? 0 : ascent - descent + lineHeight * static_cast<float>(spans.size() - 1);
    // Relies on TextAnchor's order, three columns per row: MiddleRight is 5, so column 2 and row
    // 1.
    const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + blockHeight / 2 : rect.yMin() + blockHeight;

    for (size_t l = 0; l < spans.size(); ++l) {
        const Span& line = spans[l];
        float penX = column == 0 ? rect.xMin() : column == 1 ? rect.center().x - line.width / 2 : rect.xMax() - line.width;
        float baseline = top - ascent - lineHeight * static_cast<float>(l);
        layout.lines.push_back({penX, baseline, line.width});
        for (size_t i = line.begin; i < line.end; ++i) {
            float w = step(line.begin, i);
            float kerning = w - advances[i];
            // Kerning shifts this glyph before it is placed; w already includes it, so the pen
            // moves on by the right amount. Spaces only move the pen.
            if (!IsSpace(cps[i])) layout.glyphs.push_back({glyphs[i], {penX + kerning, baseline}});
            penX += w;
        }
    }
    float widest = spans.empty() ? 0 : std::max_element(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
                                           return a.width < b.width;
                                       })->width;
    layout.size = {widest, blockHeight};
    return layout;
}

}  // namespace engine
