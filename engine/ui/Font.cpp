/*
 * Joins a parsed font face with an optional fallback and gives out glyphs, scaled metrics and one
 * glyph atlas per pixel size. A glyph found by Find carries the face it came from, so advance,
 * kerning and baking use that face's units. The fallback is a plain pointer to a font owned
 * elsewhere, which has to outlive the fonts that use it.
 */
#include "engine/ui/Font.h"

#include <filesystem>

#include "engine/data/AssetChecks.h"

namespace engine {

namespace {
const AssetCheckRegistrar fontCheck({"fonts", ".ttf", [](const std::string& path, std::string& error) {
                                         // The check gets the path without its extension, so it is
                                         // put back before loading.
                                         return Resources::Get().Load<Font>(path + ".ttf", &error) != nullptr;
                                     }});
}  // namespace

Font::Font(std::string path, std::unique_ptr<FontFace> face, const Font* fallback)
    : path_(std::move(path)), face_(std::move(face)), fallback_(fallback) {}

Font::Glyph Font::Find(char32_t codePoint) const {
    // Index 0 means the face lacks the character. If the fallback lacks it too, the result is
    // glyph 0 of the font's own face, the missing-glyph shape, so the face is never null.
    if (int index = face_->GlyphIndex(codePoint)) return {face_.get(), index};
    if (fallback_)
        if (int index = fallback_->face_->GlyphIndex(codePoint)) return {fallback_->face_.get(), index};
    return {face_.get(), 0};
}

float Font::Ascent(float size) const { return static_cast<float>(face_->ascent()) * face_->EmScale(size); }

float Font::Descent(float size) const { return static_cast<float>(face_->descent()) * face_->EmScale(size); }

float Font::LineHeight(float size) const {
    // Descent is negative below the baseline, hence subtracted: 800, -200 and a gap of 100 make
    // 1100 font units.
    return static_cast<float>(face_->ascent() - face_->descent() + face_->lineGap()) * face_->EmScale(size);
}

float Font::Advance(Glyph glyph, float size) const {
    return static_cast<float>(glyph.face->AdvanceWidth(glyph.index)) * glyph.face->EmScale(size);
}

float Font::Kerning(Glyph left, Glyph right, float size) const {
    // Glyph indices of different faces have nothing to do with each other, so such a pair gets no
    // kerning.
    if (left.face != right.face) return 0;
    return static_cast<float>(left.face->Kerning(left.index, right.index)) * left.face->EmScale(size);
}

GlyphAtlas& Font::Atlas(int pixelSize) const {
    // The subscript adds an empty entry for a new size, which is filled below; later calls get the
    // same atlas.
    auto& atlas = atlases_[pixelSize];
    if (!atlas) {
        atlas = std::make_unique<GlyphAtlas>(pixelSize);
        // Most texts are plain ASCII: baked up front, they rarely make the atlas grow (and its texture be remade).
        for (char32_t c = '!'; c <= '~'; ++c) {
            Glyph g = Find(c);
            atlas->Get(*g.face, g.index);
        }
    }
    return *atlas;
}

std::unique_ptr<Font> AssetTraits<Font>::Load(Resources& resources, const std::string& path, std::string& error) {
    if (path.find("..") != std::string::npos) {
        error = path + ": font paths stay inside the content folder";
        return nullptr;
    }
    std::string bytes;
    if (!ReadTextFile(resources.PathOf(path), bytes)) {
        error = path + ": missing font file";
        return nullptr;
    }
    std::string reason;
    auto face = FontFace::Parse(std::vector<uint8_t>(bytes.begin(), bytes.end()), reason);
    if (!face) {
        error = path + ": unreadable font (" + reason + ")";
        return nullptr;
    }
    const Font* fallback = nullptr;
    std::error_code ec;
    // The path test keeps the fallback font from loading itself without end. A missing fallback
    // file is no error: with ec the check returns false and does not throw, and the font goes
    // without.
    if (path != Font::kFallbackPath && std::filesystem::is_regular_file(resources.PathOf(Font::kFallbackPath), ec))
        fallback = resources.Load<Font>(Font::kFallbackPath);
    return std::make_unique<Font>(path, std::move(face), fallback);
}

}  // namespace engine
