#pragma once
// Writes a file's exact bytes, for the tests that hand the game damaged or odd files.
#include <filesystem>
#include <fstream>
#include <string>

inline void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}
