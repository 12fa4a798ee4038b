/*
 * Checks a link's scheme and starts xdg-open on it as a child process. Open does not look at the
 * scheme itself, so a caller asks IsAllowed first.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <thread>

extern char** environ;

namespace engine {

bool UrlOpener::IsAllowed(std::string_view url) {
    size_t colon = url.find("://");
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Something must follow the slashes: a bare https prefix has 8 characters, not more than 5 +
    // 3, and is refused.
    return (scheme == "https" || scheme == "market") && url.size() > colon + 3;
}

bool UrlOpener::Open(const std::string& url) {
    // argv takes writable strings, hence the local copies.
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The opener returns quickly; reaping it off the main thread keeps no zombie and no stall.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
