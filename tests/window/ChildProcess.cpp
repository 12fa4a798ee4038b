/*
 * Starts a program with posix_spawn and collects its exit status. A positive pid_ means a child
 * not yet waited for; Wait resets it to -1, so later calls neither signal nor wait again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace engine::test {

ChildProcess::ChildProcess(std::vector<std::string> argv, const std::filesystem::path& log,
                           const std::map<std::string, std::string>& environment) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // Variables to be replaced are left out first, so none appears twice.
        if (!environment.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    for (const auto& [name, value] : environment) env.push_back(name + "=" + value);
    // These pointers refer into argv and env, which must not change before the spawn; both arrays
    // end in null.
    std::vector<char*> rawArgs, rawEnv;
    for (auto& a : argv) rawArgs.push_back(a.data());
    rawArgs.push_back(nullptr);
    for (auto& e : env) rawEnv.push_back(e.data());
    rawEnv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open, so that errors go to the same log as output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Returns an error number on failure and searches PATH for the program.
    if (posix_spawnp(&pid_, rawArgs[0], &actions, nullptr, rawArgs.data(), rawEnv.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) Terminate();
}

int ChildProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::Terminate() { return Stop(SIGTERM); }

int ChildProcess::Stop(int signal) {
    if (pid_ > 0) kill(pid_, signal);
    return Wait();
}

void ChildProcess::Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    Wait();
}

int RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& log,
               const std::map<std::string, std::string>& environment) {
    ChildProcess child(argv, log, environment);
    return child.Wait();
}

}  // namespace engine::test
