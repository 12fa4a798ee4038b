#pragma once
// A throw-away content folder for drawing tests: project.json with three sorting layers
// (Back, Default, Front) and helpers to add sprites as tiny generated PNGs.
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace engine::test {

class RenderContent {
public:
    RenderContent();
    ~RenderContent();

    const std::filesystem::path& root() const { return root_; }
    void WriteFile(const std::string& relative, const std::string& text) const;
    // content/sprites/<name>.png of one colour, `width` x `height` texture pixels.
    void WriteSprite(const std::string& name, int width, int height, Color color = {1, 1, 1, 1}) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine::test
