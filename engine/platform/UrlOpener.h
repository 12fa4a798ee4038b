#pragma once
// Hands links to the desktop's opener (xdg-open), only for the schemes the game uses: https and
// market. The url goes as one argument to the program, never through a shell.
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    static bool IsAllowed(std::string_view url);
    // False when the opener cannot be started.
    static bool Open(const std::string& url);
};

}  // namespace engine
