#pragma once
// The platform of a run that shows the game: SDL's window on the desktop, the page's canvas in the
// browser build. Each build links exactly one of them.
#include <memory>

#include "engine/platform/PlatformBackend.h"

namespace engine {

std::unique_ptr<PlatformBackend> CreateWindowBackend();

}  // namespace engine
