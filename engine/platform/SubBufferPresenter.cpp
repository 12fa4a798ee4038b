#include "engine/platform/SubBufferPresenter.h"

#include <SDL.h>

#include <cstring>
#include <string_view>

namespace engine {

namespace {
// Whether the space-separated `list` holds `name` as a whole word.
bool ListsExtension(const char* list, std::string_view name) {
    if (!list) return false;
    for (std::string_view rest = list; !rest.empty();) {
        size_t end = rest.find(' ');
        if (rest.substr(0, end) == name) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}
}  // namespace

std::unique_ptr<SubBufferPresenter> SubBufferPresenter::ForCurrentContext() {
    // GLX is X11's; another video driver (Wayland) draws through EGL.
    const char* video = SDL_GetCurrentVideoDriver();
    if (!video || std::strcmp(video, "x11") != 0) return nullptr;
    using QueryExtensions = const char* (*)(void*, int);
    auto display = reinterpret_cast<GetDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto drawable = reinterpret_cast<GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!display || !drawable || !extensions || !copy || !display() || !drawable()) return nullptr;
    // An address is handed out for any glX name: only the driver's list says it works (screen 0:
    // SDL opens its windows on the default screen).
    if (!ListsExtension(extensions(display(), 0), "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::unique_ptr<SubBufferPresenter>(new SubBufferPresenter(display, drawable, copy));
}

void SubBufferPresenter::Show(const SDL_Rect& rect, int windowHeight) const {
    // The copy counts rows from the bottom, as OpenGL does, and flushes what was drawn first.
    copy_(display_(), drawable_(), rect.x, windowHeight - rect.y - rect.h, rect.w, rect.h);
}

}  // namespace engine
