/*
 * Starts an Xvfb server for a test and drives it through command-line X clients. The constructor
 * learns the display's number from the server over a pipe, and Environment hands that number to
 * the programs that Run starts. Grab, FindWindow and Click are built on Run, so they need a
 * display that is ready.
 */
#include "XDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

#include "engine/data/Resources.h"
#include "engine/render/Png.h"

namespace engine::test {

namespace fs = std::filesystem;

// An unset PATH counts as empty and finds nothing; empty entries are skipped.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

XDisplay::XDisplay(fs::path dir) : dir_(std::move(dir)) {
    int fds[2];
    if (pipe(fds) != 0) return;
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1080x1920x24",
                                 "-nolisten", "tcp"},
        dir_ / "xvfb.log");
    // The parent gives up its copy of the write end, or the read below would wait for ever if the
    // server died without writing.
    close(fds[1]);
    char buffer[16] = {};
    ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    // The number may end in a newline, which is cut: "99\n" is 3 bytes and gives ":99". End of
    // file or an error leaves the display empty, so ready() is false.
    if (n > 0) display_ = ":" + std::string(buffer, static_cast<size_t>(n - (buffer[n - 1] == '\n')));
}

std::map<std::string, std::string> XDisplay::Environment() const {
    return {{"DISPLAY", display_}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
}

std::string XDisplay::Run(const std::vector<std::string>& argv, int* status) const {
    fs::path log = dir_ / "client.log";
    int rc = RunProgram(argv, log, Environment());
    if (status) *status = rc;
    std::string text;
    ReadTextFile(log, text);
    return text;
}

std::shared_ptr<Texture> XDisplay::Grab() const {
    fs::path file = dir_ / "screen.png";
    int status = 0;
    Run({"import", "-window", "root", file.string()}, &status);
    std::string error;
    return status == 0 ? Png::Read(file, error) : nullptr;
}

bool XDisplay::FindWindow(const std::string& title, std::array<int, 2>& origin, std::array<int, 2>& size) const {
    // --sync waits for a match and `timeout` ends that wait after 20 seconds; no output means no
    // window.
    std::string window = Run({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", title});
    if (window.empty()) return false;
    window = window.substr(0, window.find('\n'));
    std::istringstream lines(Run({"xdotool", "getwindowgeometry", "--shell", window}));
    for (std::string line; std::getline(lines, line);) {
        // sscanf writes nothing when the line's key differs, so a line fills at most the one value
        // it names.
        std::sscanf(line.c_str(), "X=%d", &origin[0]);
        std::sscanf(line.c_str(), "Y=%d", &origin[1]);
        std::sscanf(line.c_str(), "WIDTH=%d", &size[0]);
        std::sscanf(line.c_str(), "HEIGHT=%d", &size[1]);
    }
    return size[0] > 0 && size[1] > 0;
}

void XDisplay::Click(std::array<int, 2> at) const {
    // --sync holds the click back until the pointer has moved.
    Run({"xdotool", "mousemove", "--sync", std::to_string(at[0]), std::to_string(at[1]), "click", "1"});
}

}  // namespace engine::test
