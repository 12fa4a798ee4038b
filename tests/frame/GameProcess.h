#pragma once
// Runs the built `dentist` program as a player or a level designer would, for the tests that need a
// whole process (start-up, the content checker).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/Resources.h"

namespace test {

// A fresh folder under the system's temporary one, unique to this test process.
inline std::filesystem::path TempDir(const std::string& name) {
    std::filesystem::path d = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

// The exit status of `dentist args`; what it printed lands in `output`.
inline int RunGame(const std::string& args, std::string* output = nullptr) {
    std::filesystem::path out = std::filesystem::temp_directory_path() / ("dentist_out_" + std::to_string(::getpid()));
    std::string cmd = std::string(DENTIST_BINARY) + " " + args + " > " + out.string() + " 2>&1";
    int status = std::system(cmd.c_str());
    if (output) engine::ReadTextFile(out, *output);
    std::filesystem::remove(out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
