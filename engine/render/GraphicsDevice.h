#pragma once
// The engine's side of a drawing backend: draws a DrawList batch by batch, making each texture's
// backend copy the first time it is drawn.
#include <cstdint>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GraphicsDevice {
public:
    explicit GraphicsDevice(RenderBackend& backend) : backend_(backend) {}

    RenderBackend& backend() { return backend_; }
    void Draw(const DrawList& list);

private:
    TextureHandle HandleOf(const Texture& texture);

    RenderBackend& backend_;
    std::unordered_map<uint64_t, TextureHandle> textures_;
};

}  // namespace engine
