#pragma once
// A copy of the shipped content where mutants of its files are tried one at a time, as the content
// fuzzers (the mutation loop of test_resilience and the libFuzzer program) try them.
#include <filesystem>
#include <string>
#include <vector>

// Each mutant is read from the copy by the loaders the game and the checker use, checked as
// `--check-content` checks it, and, when it passes, played by the bot through a whole treatment:
// what the checker passes, a child can finish.
class FuzzContent {
public:
    struct Outcome {
        std::string problem;    // the first one the checker found; empty when it passed
        int gameExit = 0;       // of the game run when it passed: 0 unless the game failed to run it
        bool finished = false;  // the bot finished the treatment in that run
    };

    explicit FuzzContent(const std::filesystem::path& shipped);
    ~FuzzContent();
    FuzzContent(const FuzzContent&) = delete;
    FuzzContent& operator=(const FuzzContent&) = delete;

    // Empty unless the shipped content itself did not load.
    const std::string& error() const { return error_; }
    const std::filesystem::path& root() const { return root_; }
    // The files a level designer edits (project.json, scenes, prefabs, sounds, animations),
    // relative to the content folder, sorted.
    const std::vector<std::string>& files() const { return files_; }
    int gamesRun() const { return gamesRun_; }
    std::string Text(const std::string& file) const;

    // Puts `text` in place of `file` for one try, then puts the shipped file back. While it runs,
    // the input is kept in CrashFile() so that one that crashes becomes a regression case.
    Outcome Try(const std::string& file, const std::string& text, int seed);
    std::filesystem::path CrashFile() const;

private:
    std::vector<std::string> Check(const std::string& file);
    // The game's exit code; `finished` when the bot got through its treatment.
    int RunGame(const std::string& file, int seed, bool& finished);

    std::filesystem::path shipped_, root_;
    std::string error_;
    std::vector<std::string> files_;
    std::vector<std::string> patients_;
    int gamesRun_ = 0;
};
