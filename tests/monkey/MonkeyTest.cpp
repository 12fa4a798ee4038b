// The toddler test: many small children at the whole game, each a seed, each for minutes of game
// time, with the promises a child relies on checked after every frame. A failing seed leaves its
// input file in monkey/ beside the test and prints the command to watch it in a window.
//
// Long runs: DENTIST_MONKEY_SEEDS (how many, default 6), DENTIST_MONKEY_FIRST_SEED (default 0) and
// DENTIST_MONKEY_MINUTES (game minutes per seed, default 0.85).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

#include "tests/monkey/ToddlerRun.h"

namespace {
double FromEnvironment(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atof(value) : fallback;
}

std::filesystem::path OutputFolder() { return std::filesystem::current_path() / "monkey"; }

// Seeds take turns at the home screen and at each of the six patients straight away; those at home
// have coins from earlier play, enough for the shop.
constexpr int kPatients = 6;
int PatientOf(uint64_t seed) { return static_cast<int>(seed % (kPatients + 1)) - 1; }
constexpr int kCoinsAtHome = 1000;
}  // namespace

TEST(MonkeyTest, ToddlersFromManySeedsBreakNoPromiseToAChild) {
    auto seeds = static_cast<uint64_t>(FromEnvironment("DENTIST_MONKEY_SEEDS", kPatients + 1));
    auto first = static_cast<uint64_t>(FromEnvironment("DENTIST_MONKEY_FIRST_SEED", 0));
    double minutes = FromEnvironment("DENTIST_MONKEY_MINUTES", 0.85);
    std::map<std::string, int> reached;
    long frames = 0;
    for (uint64_t seed = first; seed < first + seeds; ++seed) {
        ToddlerRun run;
        run.seed = seed;
        run.patient = PatientOf(seed);
        run.coins = run.patient < 0 ? kCoinsAtHome : 0;
        run.minutes = minutes;
        run.folder = OutputFolder();
        bool kept = run.Play();
        frames += run.frames;
        for (const std::string& where : run.reached) ++reached[where];
        std::cout << "seed " << seed << " (patient " << run.patient << "): " << run.frames << " frames, stopped at "
                  << run.stoppedAt << ", home " << run.secondsToHome << " s after Back, the bot took over at "
                  << run.takenOverAt << " and finished a treatment " << run.secondsToTreat << " s later\n";
        if (kept) std::filesystem::remove(run.inputFile);
        EXPECT_TRUE(kept) << "seed " << seed << ", " << run.failure << "\n  input: " << run.inputFile
                          << "\n  watch it: " << run.ReplayCommand();
    }
    std::cout << seeds << " seeds, " << frames << " frames; reached (seeds):";
    for (const auto& [where, count] : reached) std::cout << "\n  " << where << ": " << count;
    std::cout << "\n";
}

// Inputs that once broke a promise, kept as they were found: each file is named after its seed
// and patient (seed-S.patient-N.jsonl; patient -1 starts at home, with the coins such seeds have)
// and plays with the same checks.
TEST(MonkeyTest, InputsThatOnceBrokeAPromiseKeepItNow) {
    std::filesystem::path cases = std::filesystem::path(DENTIST_SOURCE_DIR) / "tests/monkey/cases";
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(cases)) {
        unsigned long long seed = 0;
        int patient = -1;
        ASSERT_EQ(std::sscanf(entry.path().filename().c_str(), "seed-%llu.patient-%d.jsonl", &seed, &patient), 2) << entry.path();
        ToddlerRun run;
        run.seed = seed;
        run.patient = patient;
        run.folder = OutputFolder();
        run.coins = patient < 0 ? kCoinsAtHome : 0;
        EXPECT_TRUE(run.Replay(entry.path())) << entry.path().filename() << ": " << run.failure;
        ++played;
    }
    EXPECT_GT(played, 0);
}
