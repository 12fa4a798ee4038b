#include "engine/render/GraphicsDevice.h"

namespace engine {

GraphicsDevice::~GraphicsDevice() {
    for (const auto& [id, copy] : textures_)
        if (copy.handle) backend_.DestroyTexture(copy.handle);
}

void GraphicsDevice::DropDeadCopies() {
    std::erase_if(textures_, [this](const auto& entry) {
        if (!entry.second.texture.expired()) return false;
        if (entry.second.handle) backend_.DestroyTexture(entry.second.handle);
        return true;
    });
}

TextureHandle GraphicsDevice::HandleOf(const Texture& texture) {
    auto it = textures_.find(texture.id());
    if (it != textures_.end()) return it->second.handle;
    DropDeadCopies();
    TextureHandle handle = backend_.CreateTexture(texture.width(), texture.height(), texture.pixels().data());
    // A failure is remembered too, so it is not retried every frame.
    textures_.emplace(texture.id(), Copy{handle, texture.lifetime()});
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
