#pragma once
// The drawing backend over SDL_Renderer on its OpenGL driver, drawing into a window (or SDL's
// offscreen driver). The play area fills the window from 9:21 to 3:4 (see Letterbox).
// Frames are drawn into a picture of the play area's size that outlives presenting (a window's
// back buffer does not, on most drivers), so a frame may redraw only what changed; presenting
// copies it into the window. Where the driver can show a part of the back buffer (see
// SubBufferPresenter), the back buffer is that picture: never swapped, it keeps the last frame, and
// presenting shows only the rectangles drawn since. Without either it draws into the window itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/RenderBackend.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class SubBufferPresenter;

class SdlRenderBackend final : public RenderBackend {
public:
    // Sets the hints for the OpenGL driver with batched drawing; null with `error` set on failure.
    static std::unique_ptr<SdlRenderBackend> Create(SDL_Window* window, std::string& error);
    ~SdlRenderBackend() override;

    // Fits the play area into the drawable size; `offset` (pixels) moves it for this frame only.
    void Layout(Vec2 offset = {});
    const Letterbox& playArea() const { return area_; }
    void SetVSync(bool on);
    // The window lost what it showed (uncovered, restored): the next Present shows all of it.
    void ShowWholeWindow();
    // The window does not show the frame presented last yet (it went into a back buffer of the
    // window's old size): the next frame must be drawn even if nothing moves.
    bool stale() const { return stale_; }

    int width() const override { return area_.width; }
    int height() const override { return area_.height; }
    TextureHandle CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureHandle texture) override;
    bool KeepsPicture() const override { return (picture_ || presenter_) && kept_; }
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
    // Notes what a clear or a draw clipped to `clip` (null: the whole window) changes, for PresentChanged.
    void Changed(const ClipRect* clip);
    // Shows the rectangles drawn since the last Present, without a swap.
    void PresentChanged();
    // The software rasterizer keeps the textures its last drawing used, destroyed or not, until it
    // draws again: drawing an unseen pixel frees them at once, before the next screen's pictures
    // are decoded and copied, so that a screen's copies never outlive it into the next one's.
    void LetGoOfDrawnTextures();

    SDL_Renderer* renderer_;
    Letterbox area_;
    SDL_Texture* picture_ = nullptr;
    std::unique_ptr<SubBufferPresenter> presenter_;
    std::vector<SDL_Rect> changed_;  // window rectangles drawn since the last Present
    bool changedAll_ = true;
    int windowWidth_ = 0, windowHeight_ = 0;
    int presentedWidth_ = 0, presentedHeight_ = 0;  // of the window at the last Present
    bool stale_ = false;
    bool drewTextures_ = false;  // since LetGoOfDrawnTextures last ran
    bool kept_ = false;  // picture_ (or the back buffer, with presenter_) holds the frame presented last
    int offsetX_ = 0, offsetY_ = 0;  // of the play area in the window, for this frame
    bool shaken_ = false;
    bool clipped_ = false;
    ClipRect clip_{};
    int vsync_ = -1;
    std::vector<SDL_Vertex> converted_;  // reused every batch
};

}  // namespace engine
