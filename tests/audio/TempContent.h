#pragma once
// A content folder of its own for one test: files written into a fresh temporary folder that
// Resources reads from until the test ends.
#include <filesystem>
#include <string>

class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes content/<relative> (e.g. "sounds/beep.json").
    void Write(const std::string& relative, const std::string& text) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};
