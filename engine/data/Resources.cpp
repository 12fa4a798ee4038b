#include "engine/data/Resources.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

Resources& Resources::Get() {
    static Resources resources;
    return resources;
}

void Resources::SetContentRoot(std::filesystem::path root) {
    // The same folder keeps its assets: sounds take a while to synthesize.
    if (root == root_) return;
    root_ = std::move(root);
    cache_.clear();
}

bool ReadTextFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}

bool ReadJsonFile(const std::string& file, nlohmann::json& out, std::string& error) {
    std::string text;
    if (!ReadTextFile(Resources::Get().PathOf(file), text)) return error = file + ": missing file", false;
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        size_t line = 1, column = 1;
        for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') line++, column = 1;
            else column++;
        }
        error = file + ": bad JSON at line " + std::to_string(line) + ", column " + std::to_string(column);
        return false;
    }
    return true;
}

}  // namespace engine
