#pragma once
// The engine's side of a drawing backend: draws a DrawList batch by batch, making each texture's
// backend copy the first time it is drawn and dropping the copies of textures that are gone.
// Whatever an opaque full-screen picture covers is not drawn (software OpenGL pays for every pixel).
// Once a copy is made, the texture frees its own pixels if it can decode them again.
// Art is baked for a play area about 2000 pixels high; a smaller one gets copies halved (box
// filtered) as often as fits, which looks the same, samples faster and takes a quarter of the memory.
#include <cstdint>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GraphicsDevice {
public:
    explicit GraphicsDevice(RenderBackend& backend) : backend_(backend) {}
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    RenderBackend& backend() { return backend_; }
    // Clears the play area to `background`, unless the list covers it with an opaque picture.
    // With `area`, only that part of the picture the backend kept (see RenderBackend::KeepsPicture).
    void Clear(const DrawList& list, Color background, const ClipRect* area = nullptr);
    // With `area`, only the batches that reach into it, clipped to it.
    void Draw(const DrawList& list, const ClipRect* area = nullptr);

    // How many times copies are halved for a play area `height` pixels high.
    static int DetailLevel(int height);

private:
    struct Copy {
        TextureHandle handle;
        std::weak_ptr<const void> texture;
    };
    ClipRect PlayArea() const;
    TextureHandle HandleOf(const Texture& texture);
    // The backend's copy at the current detail level.
    TextureHandle MakeCopy(const Texture& texture);
    // Frees the copies of destroyed textures; run when a texture is added, which is rare.
    void DropDeadCopies();
    void DropAllCopies();

    RenderBackend& backend_;
    std::unordered_map<uint64_t, Copy> textures_;
    int level_ = 0;
};

}  // namespace engine
