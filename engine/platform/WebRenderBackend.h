#pragma once
// The drawing backend of the browser build: WebGL2 on the page's canvas, one shader for textured and
// plain-colour triangles. The play area fills the canvas from 9:21 to 3:4 (see Letterbox).
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Letterbox.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class WebRenderBackend final : public RenderBackend {
public:
    // Null with `error` set when the browser offers no WebGL2.
    static std::unique_ptr<WebRenderBackend> Create(const char* canvas, std::string& error);
    ~WebRenderBackend() override;

    // Fits the play area into the canvas's drawing buffer; `offset` (pixels) moves it for this frame only.
    void Layout(Vec2 offset = {});
    const Letterbox& playArea() const { return area_; }

    int width() const override { return area_.width; }
    int height() const override { return area_.height; }
    TextureHandle CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureHandle texture) override;
    void Clear(Color color) override;
    void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const ClipRect* clip) override;
    bool ReadPixels(std::vector<uint8_t>& rgba) override;
    void Present() override {}

private:
    WebRenderBackend() = default;
    bool CompileShaders(std::string& error);

    int context_ = 0;
    unsigned program_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, white_ = 0;
    int viewSizeUniform_ = -1;
    Letterbox area_;
    Vec2 offset_{};
    int bufferWidth_ = 0, bufferHeight_ = 0;
};

}  // namespace engine
