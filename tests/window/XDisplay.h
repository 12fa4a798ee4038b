#pragma once
// A test's own X screen (Xvfb) and the X clients it runs there: xdotool to find and click the
// game's window, ImageMagick's import to take pictures of it.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "engine/render/Texture.h"

namespace engine::test {

bool OnPath(const std::string& program);

class XDisplay {
public:
    // Starts Xvfb on a display number it picks itself (-displayfd); logs go to `dir`.
    explicit XDisplay(std::filesystem::path dir);
    bool ready() const { return !display_.empty(); }
    const std::string& display() const { return display_; }
    // DISPLAY and the SDL drivers for a program that should open its window here.
    std::map<std::string, std::string> Environment() const;

    // Runs an X client to its end and returns what it printed.
    std::string Run(const std::vector<std::string>& argv, int* status = nullptr) const;
    // The whole X screen as a picture, or null.
    std::shared_ptr<Texture> Grab() const;

    // Waits for the game's window to show and reads where it is and how big.
    bool FindWindow(const std::string& title, std::array<int, 2>& origin, std::array<int, 2>& size) const;
    void Click(std::array<int, 2> at) const;

private:
    std::filesystem::path dir_;
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

}  // namespace engine::test
