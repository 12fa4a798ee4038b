/*
 * Builds a content folder in the system's temporary directory, points the global Resources at it
 * and loads the project settings from it, then undoes this on destruction. As Resources and
 * ProjectSettings are shared by the whole process, only one such object should be alive at a time,
 * and it has to exist before sprites are loaded.
 */
#include "RenderContent.h"

#include <unistd.h>

#include <fstream>
#include <gtest/gtest.h>

#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/render/Png.h"
#include "engine/render/Vertex.h"

namespace fs = std::filesystem;

namespace engine::test {

RenderContent::RenderContent() {
    static int serial = 0;
    // The process id keeps test programs running side by side apart, and the serial separates
    // fixtures within one process.
    root_ = fs::temp_directory_path() / ("render_content_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(root_);
    fs::create_directories(root_ / "sprites");
    WriteFile("project.json", R"({"scenes": [], "layers": ["Default"], "sortingLayers": ["Back", "Default", "Front"]})");
    Resources::Get().SetContentRoot(root_);
    std::string error;
    EXPECT_TRUE(ProjectSettings::Get().Load(error)) << error;
}

RenderContent::~RenderContent() {
    Resources::Get().Clear();
    fs::remove_all(root_);
}

void RenderContent::WriteFile(const std::string& relative, const std::string& text) const {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
}

void RenderContent::WriteSprite(const std::string& name, int width, int height, Color color) const {
    // The colour is packed once, and its bytes are then repeated for each pixel.
    auto packed = Vertex::PackColor(color);
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), packed.begin(), packed.end());
    fs::path file = root_ / "sprites" / (name + ".png");
    fs::create_directories(file.parent_path());
    std::string error;
    EXPECT_TRUE(Png::Write(file, width, height, rgba, error)) << error;
}

}  // namespace engine::test
