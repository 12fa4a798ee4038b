/*
 * Creates a temporary content root with a minimal project file, loads the settings from it, and
 * removes it all at the end.
 */
#include "UIContent.h"

#include <unistd.h>

#include <fstream>
#include <gtest/gtest.h>

#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"

namespace fs = std::filesystem;

namespace engine::test {

UIContent::UIContent() {
    static int serial = 0;
    // The process id keeps parallel test runs apart and the serial keeps folders within one run
    // apart.
    root_ = fs::temp_directory_path() / ("ui_content_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(root_);
    fs::create_directories(root_);
    WriteFile("project.json", R"({"scenes": [], "layers": ["Default", "UI"], "sortingLayers": ["Default"]})");
    Resources::Get().SetContentRoot(root_);
    std::string error;
    EXPECT_TRUE(ProjectSettings::Get().Load(error)) << error;
}

UIContent::~UIContent() {
    Resources::Get().Clear();
    fs::remove_all(root_);
}

void UIContent::WriteFile(const std::string& relative, const std::string& text) const {
    // An ofstream doesn't create missing folders, so they come first.
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
}

void UIContent::CopyFont(const std::string& name) const {
    fs::create_directories(root_ / "fonts");
    fs::copy_file(fs::path(DENTIST_CONTENT_DIR) / "fonts" / name, root_ / "fonts" / name, fs::copy_options::overwrite_existing);
}

}  // namespace engine::test
