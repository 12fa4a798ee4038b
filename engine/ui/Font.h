#pragma once
// A font asset: a TrueType file under content/, e.g. "fonts/Quicksand-Bold.ttf". Glyphs it lacks
// come from the fallback font (DejaVu Sans) when the content folder has it. Sizes are em sizes in
// whatever unit the caller uses (canvas units for texts); glyph atlases are kept per pixel size.
#include <map>
#include <memory>
#include <string>

#include "engine/data/Resources.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

class Font {
public:
    static constexpr const char* kFallbackPath = "fonts/DejaVuSans.ttf";

    // A glyph of this font or of its fallback; index 0 is the face's box for a missing glyph.
    struct Glyph {
        const FontFace* face = nullptr;
        int index = 0;
    };

    Font(std::string path, std::unique_ptr<FontFace> face, const Font* fallback);

    const std::string& path() const { return path_; }
    const FontFace& face() const { return *face_; }

    Glyph Find(char32_t codePoint) const;
    float Ascent(float size) const;
    float Descent(float size) const;  // below the baseline: negative
    float LineHeight(float size) const;
    float Advance(Glyph glyph, float size) const;
    // Between two glyphs of the same face; 0 across faces.
    float Kerning(Glyph left, Glyph right, float size) const;

    // Every glyph of this font and its fallback drawn at `pixelSize` shares this atlas.
    GlyphAtlas& Atlas(int pixelSize) const;

private:
    std::string path_;
    std::unique_ptr<FontFace> face_;
    const Font* fallback_;
    mutable std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

template <>
struct AssetTraits<Font> {
    static constexpr const char* kKind = "font";
    static std::unique_ptr<Font> Load(Resources& resources, const std::string& path, std::string& error);
};

}  // namespace engine
