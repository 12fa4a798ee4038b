#pragma once
// The drawing backend over SDL_Renderer on its OpenGL driver, drawing into a window (or SDL's
// offscreen driver). The play area keeps 9:16 portrait inside the window (see Letterbox).
// Frames are drawn into a picture of the play area's size that outlives presenting (a window's
// back buffer does not, on most drivers), so a frame may redraw only what changed; presenting
// copies it into the window. Without render targets it draws into the window itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class SdlRenderBackend final : public RenderBackend {
public:
    // Sets the hints for the OpenGL driver with batched drawing; null with `error` set on failure.
    static std::unique_ptr<SdlRenderBackend> Create(SDL_Window* window, std::string& error);
    ~SdlRenderBackend() override;

    // Fits the play area into the drawable size; `offset` (pixels) moves it for this frame only.
    void Layout(Vec2 offset = {});
    const Letterbox& playArea() const { return area_; }
    void SetVSync(bool on);

    int width() const override { return area_.width; }
    int height() const override { return area_.height; }
    TextureHandle CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureHandle texture) override;
    bool KeepsPicture() const override { return picture_ && kept_; }
    void Clear(Color color) override;
    void ClearAround(Color color) override;
    void ClearArea(Color color, const ClipRect& area) override;
    void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const ClipRect* clip) override;
    bool ReadPixels(std::vector<uint8_t>& rgba) override;
    void Present() override;

private:
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    void ApplyClip(const ClipRect* clip);
    // Makes the picture the size of the play area when it is not.
    void SizePicture();
    // Sets drawing into the picture, when there is one and it is not set yet.
    void DrawIntoPicture();
    // Draws into the window's play area.
    void ViewPlayArea();
    // Black bars around the play area (a window of another shape, a shake) need painting each frame.
    bool HasBars() const;

    SDL_Renderer* renderer_;
    Letterbox area_;
    SDL_Texture* picture_ = nullptr;
    bool kept_ = false;  // picture_ holds the frame presented last
    int offsetX_ = 0, offsetY_ = 0;  // of the play area in the window, for this frame
    bool shaken_ = false;
    bool clipped_ = false;
    ClipRect clip_{};
    int vsync_ = -1;
    std::vector<SDL_Vertex> converted_;  // reused every batch
};

}  // namespace engine
