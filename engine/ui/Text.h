#pragma once
// Draws a text in its rect with a font's glyph atlas: size in canvas units, alignment, wrapping
// between words, and an outline or a drop shadow to keep it readable on bright pictures.
// Without a font it uses the game's font, kDefaultFont.
//
//     label->SetText("Well done!"); label->SetAlignment(TextAnchor::MiddleCenter);
//
// JSON: {"type":"Text","font":"fonts/Quicksand-Bold.ttf","text":"Play","fontSize":72,"color":"#ffffff",
//        "alignment":"MiddleCenter","wrap":true,"effect":"Outline","effectColor":"#6a3b00","effectDistance":[4,-4]}
// ("translate": false keeps the text as written in every language.)
#include <string>

#include "engine/data/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

enum class TextEffect { None, Outline, Shadow };

class Text final : public Graphic {
    COMPONENT_TYPE(Text)
public:
    static constexpr const char* kDefaultFont = "fonts/Quicksand-Bold.ttf";

    const Font* font() const { return font_; }
    void SetFont(const Font* font) { font_ = font; }
    const std::string& text() const { return text_; }
    // False for a mark that reads the same in every language (a badge too small for the word).
    bool translate() const { return translate_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    TextEffect effect() const { return effect_; }
    void SetEffect(TextEffect effect) { effect_ = effect; }
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { effectColor_ = color; }
    Vec2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 distance) { effectDistance_ = distance; }

    // The font drawn with: the one set, else the default one (null if that cannot be loaded).
    const Font* ResolvedFont() const;
    // Where the glyphs go in `rect` (the object's rect when drawn).
    const TextLayout& Layout(const Rect& rect) const;

    // Content's texts are written in English: the text it holds as it wakes is shown in the chosen
    // language (see engine/i18n/Translator.h).
    void Awake() override;
    void Prepare(float pixelsPerUnit) override;
    void Populate(UIMesh& mesh, const Rect& rect, Color color, float pixelsPerUnit) const override;

private:
    struct CachedLayout {
        const Font* font = nullptr;
        std::string text;
        Rect rect;
        TextLayout::Settings settings;
        TextLayout layout;
        bool valid = false;
    };
    TextLayout::Settings settings() const { return {fontSize_, alignment_, wrap_, lineSpacing_}; }
    int PixelSize(float pixelsPerUnit) const;

    const Font* font_ = nullptr;
    std::string text_;
    bool translate_ = true;
    float fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    TextEffect effect_ = TextEffect::None;
    Color effectColor_{0, 0, 0, 0.5f};
    Vec2 effectDistance_{2, -2};
    mutable const Font* defaultFont_ = nullptr;
    mutable CachedLayout cache_;
};

}  // namespace engine

ENUM_NAMES(engine::TextEffect, "None", "Outline", "Shadow");
