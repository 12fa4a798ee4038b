#pragma once
// One toddler run of the whole game, headless in this process: a fresh install, a Toddler at it for
// a while (its input fed through the input replay and written to a replayable file as it goes), the
// ChildPromises checked after every frame; on odd seeds then a parent's Back (with its confirm) that
// must lead home within a few seconds (on the reward screen, which Back leaves alone, its continue
// button must); then the autoplay bot takes over from wherever the game is and must finish a
// treatment within two minutes of game time; and the save read back. Or the same checks over a kept
// input file, the bot taking over at its end.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace engine {
class World;
}
class ChildPromises;

struct ToddlerRun {
    // Game seconds a Back (with its confirm) may take to reach the home screen.
    static constexpr double kHomeWithinSeconds = 6;
    // Game seconds the bot may take, from its takeover, to finish a treatment.
    static constexpr double kTreatmentWithinSeconds = 120;

    uint64_t seed = 1;
    int patient = -1;  // -1: start at home
    int coins = 0;     // saved from earlier play; 0: a fresh install
    double minutes = 1;
    std::filesystem::path folder;  // holds the input file and the data folder

    // What came of it.
    std::string failure;  // empty when every promise held
    long frames = 0;
    std::set<std::string> reached;
    std::filesystem::path inputFile;
    std::string stoppedAt;        // where the toddler left off
    double secondsToHome = -1;    // game seconds the Back took (odd seeds)
    std::string takenOverAt;      // where the bot took over
    double secondsToTreat = -1;   // game seconds from the takeover to a finished treatment

    // Plays it; false when a promise broke (see `failure`).
    bool Play();
    // The command that plays the input file again in a window.
    std::string ReplayCommand() const;
    // Plays a kept input file with the same checks (no toddler, no Back at the end).
    bool Replay(const std::filesystem::path& file);

private:
    // An empty data folder, or one with the settings file holding `coins` when there are some.
    void StartData(const std::filesystem::path& data) const;
    std::string StartingSave() const;
    // Hands the game to the bot and plays until it has finished a treatment; false when it did not
    // within kTreatmentWithinSeconds (see `failure`).
    bool TakeOver(engine::World& world, ChildPromises& promises);
    // Ends the game and reads the save back; false when the run or the save failed, and the data
    // folder goes when neither did.
    bool Finish(engine::World* world, const ChildPromises& promises, const std::filesystem::path& data);
};
