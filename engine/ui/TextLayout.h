#pragma once
// Places the glyphs of a UTF-8 text in a rect: lines broken at '\n' and, when wrapping, between
// words (a word wider than the rect breaks between letters), each line aligned left, centred or
// right, the block at the top, middle or bottom. Sizes are em sizes in the rect's units.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextLayout {
    struct Placed {
        Font::Glyph glyph;
        Vec2 pen;  // the glyph's origin on its baseline
    };
    struct Settings {
        float fontSize = 40;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        float lineSpacing = 1;  // times the font's line height
    };

    struct Line {
        float x, baseline, width;  // where the line starts, its baseline, its width without trailing spaces
    };

    std::vector<Placed> glyphs;  // visible glyphs only (no spaces)
    std::vector<Line> lines;
    Vec2 size;  // of the block: the widest line by the lines' height

    static TextLayout Build(const Font& font, std::string_view utf8, const Rect& rect, const Settings& settings);
};

}  // namespace engine

ENUM_NAMES(engine::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
           "LowerLeft", "LowerCenter", "LowerRight");
