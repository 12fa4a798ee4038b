#include "engine/platform/SdlRenderBackend.h"

#include <SDL.h>

#include <cmath>

#include "engine/platform/SubBufferPresenter.h"

namespace engine {

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(SDL_Window* window, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Asking for a driver by name turns SDL's command batching off unless it is asked for too.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return error = std::string("Cannot draw with OpenGL: ") + SDL_GetError(), nullptr;
    // Untextured triangles (plain-colour panels, dim veils) take the draw blend mode: blend their alpha.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    auto backend = std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer));
    backend->presenter_ = SubBufferPresenter::ForCurrentContext();
    backend->Layout();
    return backend;
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {}

namespace {
// A clip or an area of the play area (y up) as a rectangle of the window (y down), whole pixels.
SDL_Rect WindowRect(const ClipRect& r, int areaHeight, int offsetX, int offsetY) {
    int x0 = static_cast<int>(std::floor(r.min.x)), x1 = static_cast<int>(std::ceil(r.max.x));
    int y0 = static_cast<int>(std::floor(r.min.y)), y1 = static_cast<int>(std::ceil(r.max.y));
    return {x0 + offsetX, areaHeight - y1 + offsetY, x1 - x0, y1 - y0};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

SdlRenderBackend::~SdlRenderBackend() {
    if (picture_) SDL_DestroyTexture(picture_);
    SDL_DestroyRenderer(renderer_);
}

void SdlRenderBackend::SizePicture() {
    if (presenter_) return;  // the back buffer keeps the picture
    int w = 0, h = 0;
    if (picture_ && (SDL_QueryTexture(picture_, nullptr, nullptr, &w, &h) != 0 || w != area_.width || h != area_.height)) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
    }
    if (picture_ || !SDL_RenderTargetSupported(renderer_)) return;
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, area_.width, area_.height);
    kept_ = false;
    if (!picture_) return;
    // Presenting copies it pixel for pixel.
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
}

void SdlRenderBackend::ViewPlayArea() {
    SDL_Rect viewport{offsetX_, offsetY_, area_.width, area_.height};
    SDL_RenderSetViewport(renderer_, &viewport);
    clipped_ = true;  // forces the next ApplyClip to set the state afresh
    ApplyClip(nullptr);
}

void SdlRenderBackend::DrawIntoPicture() {
    if (!picture_ || SDL_GetRenderTarget(renderer_) == picture_) return;
    if (SDL_SetRenderTarget(renderer_, picture_) != 0) {
        SDL_DestroyTexture(picture_);  // draws into the window from now on
        picture_ = nullptr;
        ViewPlayArea();
        return;
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    clipped_ = true;
    ApplyClip(nullptr);
}

void SdlRenderBackend::Layout(Vec2 offset) {
    // The window's size: SDL reports the render target's while one is set.
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    area_ = Letterbox::Fit(w, h);
    shaken_ = offset != Vec2{};
    int offsetX = area_.x + static_cast<int>(std::lround(offset.x));
    int offsetY = area_.y - static_cast<int>(std::lround(offset.y));
    // The back buffer holds the last frame where it was drawn: a resized window or a moved play area
    // (a shake) is drawn whole.
    if (presenter_ && (w != windowWidth_ || h != windowHeight_ || offsetX != offsetX_ || offsetY != offsetY_)) kept_ = false;
    windowWidth_ = w;
    windowHeight_ = h;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    SizePicture();
    ViewPlayArea();
}

void SdlRenderBackend::SetVSync(bool on) {
    if (vsync_ == static_cast<int>(on)) return;
    vsync_ = on;
    SDL_RenderSetVSync(renderer_, on ? 1 : 0);  // not every driver can; the frame pacer still holds the rate
}

TextureHandle SdlRenderBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return 0;
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return reinterpret_cast<TextureHandle>(texture);
}

void SdlRenderBackend::DestroyTexture(TextureHandle texture) {
    SDL_DestroyTexture(reinterpret_cast<SDL_Texture*>(texture));
    if (drewTextures_) LetGoOfDrawnTextures();
}

void SdlRenderBackend::LetGoOfDrawnTextures() {
    drewTextures_ = false;
    DrawIntoPicture();
    ApplyClip(nullptr);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    // Blended, a see-through pixel leaves the picture as it is.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_Rect pixel{0, 0, 1, 1};
    SDL_RenderFillRect(renderer_, &pixel);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFlush(renderer_);
}

bool SdlRenderBackend::HasBars() const {
    return area_.width != windowWidth_ || area_.height != windowHeight_ || shaken_;
}

void SdlRenderBackend::ClearAround(Color color) {
    // Presenting paints the bars around the picture.
    if (!picture_ && HasBars()) Clear(color);
}

void SdlRenderBackend::Changed(const ClipRect* clip) {
    if (!presenter_) return;
    if (!clip) {
        changedAll_ = true;
        return;
    }
    // Only the window's own pixels may be copied: the driver refuses a rectangle reaching out of it.
    SDL_Rect window{0, 0, windowWidth_, windowHeight_}, drawn = WindowRect(*clip, area_.height, offsetX_, offsetY_), rect;
    if (!SDL_IntersectRect(&window, &drawn, &rect)) return;
    for (const SDL_Rect& earlier : changed_)
        if (Contains(earlier, rect)) return;  // a batch clipped to an area already noted
    changed_.push_back(rect);
}

void SdlRenderBackend::ClearArea(Color color, const ClipRect& area) {
    DrawIntoPicture();
    ApplyClip(nullptr);
    Changed(&area);
    auto c = Vertex::PackColor(color);
    SDL_Rect rect = WindowRect(area, area_.height, 0, 0);
    SDL_SetRenderDrawColor(renderer_, c[0], c[1], c[2], 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::Clear(Color color) {
    DrawIntoPicture();
    ApplyClip(nullptr);
    Changed(nullptr);
    auto c = Vertex::PackColor(color);
    bool bars = !picture_ && HasBars();
    // SDL_RenderClear fills the whole window; with bars it paints them black and the play area after.
    if (bars) SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    else SDL_SetRenderDrawColor(renderer_, c[0], c[1], c[2], 255);
    SDL_RenderClear(renderer_);
    if (!bars) return;
    SDL_SetRenderDrawColor(renderer_, c[0], c[1], c[2], 255);
    SDL_RenderFillRect(renderer_, nullptr);
}

void SdlRenderBackend::ApplyClip(const ClipRect* clip) {
    if (!clip) {
        if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipped_ = false;
        return;
    }
    if (clipped_ && clip_ == *clip) return;
    SDL_Rect rect = WindowRect(*clip, area_.height, 0, 0);
    SDL_RenderSetClipRect(renderer_, &rect);
    clipped_ = true;
    clip_ = *clip;
}

void SdlRenderBackend::DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices, const ClipRect* clip) {
    if (clip && (clip->max.x <= clip->min.x || clip->max.y <= clip->min.y)) return;
    DrawIntoPicture();
    ApplyClip(clip);
    Changed(clip);
    converted_.resize(vertices.size());
    SDL_Vertex* out = converted_.data();
    float height = static_cast<float>(area_.height);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        out[i] = {{v.position.x, height - v.position.y}, {v.color[0], v.color[1], v.color[2], v.color[3]}, {v.uv.x, v.uv.y}};
    }
    if (texture) drewTextures_ = true;
    SDL_RenderGeometry(renderer_, reinterpret_cast<SDL_Texture*>(texture), out, static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba) {
    DrawIntoPicture();
    rgba.resize(static_cast<size_t>(area_.width) * static_cast<size_t>(area_.height) * 4);
    // With no rectangle SDL reads the viewport, which is the play area.
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), area_.width * 4) == 0;
}

void SdlRenderBackend::ShowWholeWindow() { changedAll_ = true; }

void SdlRenderBackend::Present() {
    if (presenter_) return PresentChanged();
    if (!picture_) return SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (HasBars()) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_Rect into{offsetX_, offsetY_, area_.width, area_.height};
    SDL_RenderCopy(renderer_, picture_, nullptr, &into);
    SDL_RenderPresent(renderer_);
    kept_ = true;
    // The next frame draws into the picture again when it first draws; until then SDL tells the
    // window's size (the input's mapping asks).
    ViewPlayArea();
}

void SdlRenderBackend::PresentChanged() {
    bool resized = windowWidth_ != presentedWidth_ || windowHeight_ != presentedHeight_;
    presentedWidth_ = windowWidth_;
    presentedHeight_ = windowHeight_;
    if (resized) {
        // Drivers size the back buffer anew at a swap: this frame went into the old one, so the
        // next is drawn whole into the new.
        SDL_RenderPresent(renderer_);
        kept_ = false;
        stale_ = true;
    } else {
        SDL_RenderFlush(renderer_);
        if (changedAll_) changed_.assign(1, SDL_Rect{0, 0, windowWidth_, windowHeight_});
        for (const SDL_Rect& rect : changed_) presenter_->Show(rect, windowHeight_);
        kept_ = true;
        stale_ = false;
    }
    changed_.clear();
    changedAll_ = false;
}

}  // namespace engine
