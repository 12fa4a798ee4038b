#pragma once
// What drawing needs from the platform, kept small so another platform (a browser's WebGL) can
// provide it: textures from RGBA pixels (made and dropped), batches of textured coloured triangles, clear, read back,
// present. Coordinates are screen pixels of the play area (origin bottom-left, y up).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Vertex.h"

namespace engine {

// The backend's own texture; 0 is none (plain colour).
using TextureHandle = std::uintptr_t;

// A scissor rectangle in screen pixels: [min, max).
struct ClipRect {
    Vec2 min, max;
    bool operator==(const ClipRect&) const = default;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The play area in pixels for the frame being drawn.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // From tightly packed RGBA rows, top row first; 0 when it cannot be made.
    virtual TextureHandle CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    // Fills the play area.
    virtual void Clear(Color color) = 0;
    // Instead of Clear when an opaque picture will cover the whole play area: only what lies around
    // it needs filling (a fill of the play area costs a software rasterizer a full screen of pixels).
    virtual void ClearAround(Color color) { Clear(color); }
    // Whether the picture drawn last is still there under the next frame (the backend draws into a
    // picture of its own that presenting does not lose), so that a frame may redraw only what
    // changed. False until a frame is presented, and again once the picture is lost (a resize).
    virtual bool KeepsPicture() const { return false; }
    // Fills `area` of the kept picture. Only asked when KeepsPicture(); a backend that keeps no
    // picture is always drawn whole, so the default fills the play area.
    virtual void ClearArea(Color color, const ClipRect& area) {
        (void)area;
        Clear(color);
    }
    // Triangles in index order, alpha-blended; `clip` may be null.
    virtual void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               const ClipRect* clip) = 0;
    // The play area as RGBA rows, top row first (width() * height() * 4 bytes); call before Present.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba) = 0;
    virtual void Present() = 0;
};

}  // namespace engine
