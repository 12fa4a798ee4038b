#pragma once
// The platforms a run can have. On the desktop: SDL's window, or headless (an offscreen SDL window when
// a screenshot is wanted). In the browser build the page's canvas is both, as a page always shows the game.
#include <memory>

#include "engine/platform/PlatformBackend.h"

namespace engine {

// `width` x `height`: the window's (or headless frame's) size in pixels; 0 x 0 for the default.
std::unique_ptr<PlatformBackend> CreateWindowBackend(int width = 0, int height = 0);
// `drawing`: a screenshot will be taken, so frames must be drawable.
std::unique_ptr<PlatformBackend> CreateHeadlessBackend(bool drawing, int width = 0, int height = 0);

}  // namespace engine
