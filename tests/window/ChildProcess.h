#pragma once
// A program started by a test without a shell: its output goes to a log file, its environment is
// the test's with some variables replaced.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine::test {

class ChildProcess {
public:
    ChildProcess(std::vector<std::string> argv, const std::filesystem::path& log,
                 const std::map<std::string, std::string>& environment = {});
    // Ends the program if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Its exit status, -1 when it did not exit normally or did not start.
    int Wait();
    // SIGTERM, then the exit status.
    int Terminate();
    // `signal` (SIGINT, as Ctrl+C sends), then the exit status.
    int Stop(int signal);
    // SIGKILL, as a power cut or the system's out-of-memory killer would end it.
    void Kill();

private:
    pid_t pid_ = -1;
};

// Runs a program to its end; the exit status, -1 when it did not start or exit normally.
int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& log,
               const std::map<std::string, std::string>& environment = {});

}  // namespace engine::test
