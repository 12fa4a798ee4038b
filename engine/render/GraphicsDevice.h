#pragma once
// The engine's side of a drawing backend: draws a DrawList batch by batch, making each texture's
// backend copy the first time it is drawn and dropping, when a new copy is made, the copies of
// textures that are gone or not drawn for a while. A screen change never holds two screens' pictures:
// a frame whose backdrop (its bottom opaque full-screen picture, or none) was no frame's backdrop within
// kIdleDraws starts a new screen, and at the next copy every copy not drawn since goes, however recently
// it was made (backdrops taking turns are one screen). A big copy made long ago and left out of a frame
// tells a screen change too: every copy left out goes. A picture drawn again after that is copied again.
// Whatever an opaque full-screen picture covers is not drawn (software OpenGL pays for every pixel).
// Once a copy is made, the texture frees its own pixels if it can decode them again.
// Art is baked for a play area about 2000 pixels high (times its density, see ArtDensity); a smaller
// one gets copies halved (box filtered) as often as fits, which looks the same, samples faster and
// takes a quarter of the memory.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GraphicsDevice {
public:
    // `pictureDensity`: how finely the pictures it draws are baked (see ArtDensity).
    explicit GraphicsDevice(RenderBackend& backend, float pictureDensity = 1)
        : backend_(backend), pictureDensity_(pictureDensity) {}
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    RenderBackend& backend() { return backend_; }
    // Clears the play area to `background`, unless the list covers it with an opaque picture.
    // With `area`, only that part of the picture the backend kept (see RenderBackend::KeepsPicture).
    void Clear(const DrawList& list, Color background, const ClipRect* area = nullptr);
    // With `area`, only the batches that reach into it, clipped to it.
    void Draw(const DrawList& list, const ClipRect* area = nullptr);
    // One frame drawn again only in `areas` of the kept picture: each cleared and drawn as above.
    void DrawAreas(const DrawList& list, Color background, std::span<const ClipRect> areas);

    // How many times copies of pictures baked at `pictureDensity` are halved for a play area
    // `height` pixels high.
    static int DetailLevel(int height, float pictureDensity = 1);
    // Copies left out of more draws in a row than this (about two seconds) go when the next one is made.
    static constexpr uint64_t kIdleDraws = 120;
    // A copy of this many bytes or more (a backdrop, a face) left out of a frame that makes a new copy
    // tells a screen change, unless it was itself made within kIdleDraws.
    static constexpr size_t kBigCopyBytes = 512 * 1024;

private:
    struct Copy {
        TextureHandle handle;
        std::weak_ptr<const void> texture;
        uint64_t lastDrawn;  // the draw whose list last held it
        uint64_t made;       // the draw that made it
        size_t bytes;
    };
    ClipRect PlayArea() const;
    // Counts a frame and notes what it shows (see MarkDrawn); where the play area's drawing starts.
    DrawPosition BeginFrame(const DrawList& list);
    // The batches from `start` on, only those reaching into `area` (if any), clipped to it.
    void DrawBatches(const DrawList& list, const ClipRect* area, DrawPosition start);
    TextureHandle HandleOf(const Texture& texture);
    // The backend's copy at the current detail level, and its size; 0 for a picture that no longer decodes.
    TextureHandle MakeCopy(const Texture& texture, size_t& bytes);
    // Notes the draw in the copies of the textures drawn from batch `firstVisible` on; what an opaque
    // full-screen picture hides (the screen being left) counts as left out.
    void MarkDrawn(const DrawList& list, size_t firstVisible);
    // Notes the frame's backdrop (the texture of the picture at `shown`, if any); a new one is a screen change.
    void NoteBackdrop(const DrawList& list, std::optional<DrawPosition> shown);
    // Frees the copies of destroyed textures and of idle ones (kIdleDraws, screen changes); run
    // when a texture is added, which is rare.
    void DropUnusedCopies();
    void DropAllCopies();

    RenderBackend& backend_;
    float pictureDensity_;
    std::unordered_map<uint64_t, Copy> textures_;
    int level_ = 0;
    uint64_t draws_ = 0;
    struct Backdrop {
        std::optional<uint64_t> textureId;  // none: no opaque picture covers the play area
        uint64_t lastShown;                 // the last draw it was the backdrop of
    };
    std::vector<Backdrop> recentBackdrops_;  // those of the last kIdleDraws, the current one last
    uint64_t screenChanged_ = 0;             // the draw that showed a new backdrop last
};

}  // namespace engine
