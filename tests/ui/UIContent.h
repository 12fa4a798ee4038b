#pragma once
// A throw-away content folder for UI tests: files written by the test, the game's fonts copied in
// on request; the resources point at it while it lives.
#include <filesystem>
#include <string>

namespace engine::test {

class UIContent {
public:
    UIContent();
    ~UIContent();

    const std::filesystem::path& root() const { return root_; }
    void WriteFile(const std::string& relative, const std::string& text) const;
    // Copies fonts/<name> from the built game content.
    void CopyFont(const std::string& name) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine::test
