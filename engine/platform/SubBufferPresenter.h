#pragma once
// Shows a window's changed rectangles without swapping buffers, where the OpenGL driver can copy a
// part of the back buffer to the window (GLX_MESA_copy_sub_buffer, as Mesa's drivers on X11 have).
// Never swapped, the back buffer keeps the last frame, so a frame redraws only what changed and shows
// only that: no picture of its own to copy whole into the window every frame.
#include <memory>
#include <vector>

struct SDL_Rect;

namespace engine {

class SubBufferPresenter {
public:
    // For the OpenGL context current on this thread; null when the driver cannot copy a part.
    static std::unique_ptr<SubBufferPresenter> ForCurrentContext();

    // Copies `rect` (window pixels, origin top-left) of the back buffer into a window `windowHeight`
    // pixels high.
    void Show(const SDL_Rect& rect, int windowHeight) const;

private:
    using GetDisplay = void* (*)();
    using GetDrawable = unsigned long (*)();
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
    SubBufferPresenter(GetDisplay display, GetDrawable drawable, CopySubBuffer copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    GetDisplay display_;
    GetDrawable drawable_;
    CopySubBuffer copy_;
};

}  // namespace engine
