/*
 * Turns a string into textured quads. The string and its settings are laid out in canvas units by
 * TextLayout, and the result is kept in a one-entry cache until an input changes. Glyph images
 * come from the font's atlas for the text's size in screen pixels, so Prepare and Populate must
 * both derive that size through PixelSize to reach the same atlas. Populate then scales the
 * glyph's pixel box back to canvas units and adds any effect copies before the text itself.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/data/TypeBuilder.h"
#include "engine/i18n/Translator.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

DEFINE_COMPONENT(Text) {
    t.Inherit<Graphic>();
    t.Field("font", &Text::font_);
    t.Field("text", &Text::text_);
    t.Field("translate", &Text::translate_);
    t.Field("fontSize", &Text::fontSize_);
    t.Field("alignment", &Text::alignment_);
    t.Field("wrap", &Text::wrap_);
    t.Field("lineSpacing", &Text::lineSpacing_);
    t.Field("effect", &Text::effect_);
    t.Field("effectColor", &Text::effectColor_);
    t.Field("effectDistance", &Text::effectDistance_);
}

void Text::Awake() {
    // The translation overwrites text_ itself, so text() returns the translated string from here
    // on, and a later SetText is shown exactly as given.
    if (translate_) text_ = Tr(text_);
}

namespace {
bool SameSettings(const TextLayout::Settings& a, const TextLayout::Settings& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
}
}  // namespace

const Font* Text::ResolvedFont() const {
    if (font_) return font_;
    // Loaded on first need and kept; while loading yields null, each call asks again.
    if (!defaultFont_) defaultFont_ = Resources::Get().Load<Font>(kDefaultFont);
    return defaultFont_;
}

const TextLayout& Text::Layout(const Rect& rect) const {
    const Font* font = ResolvedFont();
    TextLayout::Settings now = settings();
    // Inputs are compared by value, so the setters need not mark anything stale. Colour and effect
    // are left out because they move no glyph. The returned reference points into the cache, and a
    // later call with other inputs overwrites what it shows.
    if (!cache_.valid || cache_.font != font || cache_.text != text_ || !(cache_.rect == rect) ||
        !SameSettings(cache_.settings, now)) {
        cache_.font = font;
        cache_.text = text_;
        cache_.rect = rect;
        cache_.settings = now;
        cache_.layout = font ? TextLayout::Build(*font, text_, rect, now) : TextLayout{};
        cache_.valid = true;
    }
    return cache_.layout;
}

int Text::PixelSize(float pixelsPerUnit) const {
    // A font size of 40 at 1.5 pixels per unit gives 60. The lower bound of 1 also keeps
    // Populate's division by this value valid when the size or scale is 0.
    return std::clamp(static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)), 1, 512);
}

void Text::Prepare(float pixelsPerUnit) {
    const Font* font = ResolvedFont();
    RectTransform* rt = rectTransform();
    if (!font || !rt) return;
    GlyphAtlas& atlas = font->Atlas(PixelSize(pixelsPerUnit));
    for (const auto& placed : Layout(rt->rect()).glyphs) atlas.Get(*placed.glyph.face, placed.glyph.index);
}

void Text::Populate(UIMesh& mesh, const Rect& rect, Color color, float pixelsPerUnit) const {
    const Font* font = ResolvedFont();
    if (!font || text_.empty()) return;
    const TextLayout& layout = Layout(rect);
    int pixels = PixelSize(pixelsPerUnit);
    GlyphAtlas& atlas = font->Atlas(pixels);
    // With size 40 drawn at 60 pixels this is 0.667, so a glyph 30 pixels wide covers 20 units. If
    // PixelSize clamped the size, the text keeps its extent in the rect and only its resolution
    // changes.
    const float unitsPerPixel = fontSize_ / static_cast<float>(pixels);

    auto addGlyphs = [&](Vec2 offset, Color c) {
        for (const auto& placed : layout.glyphs) {
            const GlyphAtlas::Glyph& g = atlas.Get(*placed.glyph.face, placed.glyph.index);
            if (g.width == 0 || g.height == 0) continue;
            // The glyph's top offset counts downwards while y in the rect goes up, hence the
            // minus: a top of -30 at 0.5 units per pixel lies 15 units above the baseline.
            Vec2 topLeft = placed.pen + offset +
                           Vec2{static_cast<float>(g.left), -static_cast<float>(g.top)} * unitsPerPixel;
            Vec2 size = Vec2{static_cast<float>(g.width), static_cast<float>(g.height)} * unitsPerPixel;
            Vec2 uvTopLeft = atlas.Uv(g.x, g.y), uvBottomRight = atlas.Uv(g.x + g.width, g.y + g.height);
            mesh.AddQuad({Vec2{topLeft.x, topLeft.y - size.y}, Vec2{topLeft.x + size.x, topLeft.y - size.y},
                          Vec2{topLeft.x + size.x, topLeft.y}, topLeft},
                         {Vec2{uvTopLeft.x, uvBottomRight.y}, uvBottomRight, Vec2{uvBottomRight.x, uvTopLeft.y}, uvTopLeft},
                         c);
        }
    };
    Color effectColor = effectColor_;
    // The effect fades along with the text: alpha 0.5 under a text at 0.5 gives 0.25.
    effectColor.a *= color.a;
    Vec2 d = effectDistance_;
    if (effect_ == TextEffect::Shadow) {
        addGlyphs(d, effectColor);
    } else if (effect_ == TextEffect::Outline) {
        // Four corners and four sides, so the signs of the distance do not matter here as they do
        // for a shadow. Each visible glyph costs nine quads with the text itself.
        for (Vec2 o : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}, Vec2{d.x, 0}, Vec2{-d.x, 0},
                       Vec2{0, d.y}, Vec2{0, -d.y}})
            addGlyphs(o, effectColor);
    }
    // Added last so the text is drawn over its effect.
    addGlyphs({0, 0}, color);
    mesh.texture = &atlas.texture();
}

}  // namespace engine
