#pragma once
// The engine's side of a drawing backend: draws a DrawList batch by batch, making each texture's
// backend copy the first time it is drawn and dropping the copies of textures that are gone.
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
    void Draw(const DrawList& list);

private:
    struct Copy {
        TextureHandle handle;
        std::weak_ptr<const void> texture;
    };
    TextureHandle HandleOf(const Texture& texture);
    // Frees the copies of destroyed textures; run when a texture is added, which is rare.
    void DropDeadCopies();

    RenderBackend& backend_;
    std::unordered_map<uint64_t, Copy> textures_;
};

}  // namespace engine
