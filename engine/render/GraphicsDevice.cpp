#include "engine/render/GraphicsDevice.h"

namespace engine {

TextureHandle GraphicsDevice::HandleOf(const Texture& texture) {
    auto it = textures_.find(texture.id());
    if (it != textures_.end()) return it->second;
    TextureHandle handle = backend_.CreateTexture(texture.width(), texture.height(), texture.pixels().data());
    textures_.emplace(texture.id(), handle);  // a failure is remembered too: it is not retried every frame
    return handle;
}

void GraphicsDevice::Draw(const DrawList& list) {
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    for (const DrawBatch& batch : list.batches()) {
        TextureHandle texture = 0;
        if (batch.texture) {
            texture = HandleOf(*batch.texture);
            if (!texture) continue;
        }
        backend_.DrawTriangles(texture,
                               std::span(vertices).subspan(static_cast<size_t>(batch.firstVertex),
                                                           static_cast<size_t>(batch.vertexCount)),
                               std::span(indices).subspan(static_cast<size_t>(batch.firstIndex),
                                                          static_cast<size_t>(batch.indexCount)),
                               batch.clip ? &*batch.clip : nullptr);
    }
}

}  // namespace engine
