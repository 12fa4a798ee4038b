#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "engine/data/Resources.h"
#include "tests/resilience/FuzzContent.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Values a slip of the keyboard or a damaged file puts where another value belongs: other types,
// the ends of the number ranges, sizes that would ask for gigabytes or hours.
json OddValue(std::mt19937& random) {
    static const json kValues[] = {"text", "", -1, 0, 2147483647, -2147483648LL, 4294967296LL, 1e9, -1e9, 1e38, 1e300,
                                   -1e300, 1e-300, 0.5, true, false, nullptr, json::array(), json::object(),
                                   json::array({1, 2, 3}), json::array({"a", nullptr}), "#zzzzzz", "../../etc/passwd",
                                   std::string(5000, 'x')};
    return kValues[random() % std::size(kValues)];
}

// Every value of the tree, by JSON pointer.
void Collect(const json& j, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
    out.push_back(at);
    if (j.is_object())
        for (auto& [key, value] : j.items()) Collect(value, at / key, out);
    else if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) Collect(j[i], at / i, out);
}

// One mutant of a content file's text.
std::string Mutate(const std::string& text, std::mt19937& random) {
    json j = json::parse(text, nullptr, false);
    int kind = static_cast<int>(random() % 10);
    if (j.is_discarded() || kind == 9) {
        // The bytes themselves: cut off, or a few overwritten.
        std::string bytes = text;
        if (random() % 2 || bytes.empty()) return bytes.substr(0, bytes.empty() ? 0 : random() % bytes.size());
        for (int n = 0; n < 4; ++n) bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
        return bytes;
    }
    std::vector<json::json_pointer> places;
    Collect(j, json::json_pointer(), places);
    json::json_pointer at = places[random() % places.size()];
    json& target = j[at];
    switch (kind) {
        case 0: case 1: case 2: case 3: target = OddValue(random); break;
        case 4:  // a number scaled far beyond what it means, or turned negative
            if (target.is_number()) target = target.get<double>() * (random() % 2 ? -1.0 : 1e7);
            else target = OddValue(random);
            break;
        case 5:  // a member left out
            if (!at.empty()) {
                json& parent = j[at.parent_pointer()];
                if (parent.is_object()) parent.erase(at.back());
                else if (parent.is_array() && !parent.empty()) parent.erase(parent.begin() + static_cast<long>(random() % parent.size()));
            }
            break;
        case 6:  // a list element copied many times over
            if (target.is_array() && !target.empty()) {
                json element = target[random() % target.size()];
                for (int n = 0; n < 2000; ++n) target.push_back(element);
            } else {
                target = OddValue(random);
            }
            break;
        case 7: {  // a value nested inside itself, deeper than anything real
            json nested = target;
            for (int n = 0; n < 300; ++n) nested = json::array({nested});
            target = nested;
            break;
        }
        case 8:  // an object node given itself as a child, many levels down
            if (target.is_object()) {
                json node = target;
                for (int n = 0; n < 40; ++n) node = json{{"name", "n"}, {"children", json::array({node})}};
                target = node;
            } else {
                target = OddValue(random);
            }
            break;
    }
    return j.dump(1);
}

std::string Read(const fs::path& file) {
    std::string text;
    engine::ReadTextFile(file, text);
    return text;
}

// The shipped content's copy for one test; what passes the checker, the bot must finish. A mutant
// that passes and cannot be finished is a fault of the checker: its file is kept for a regression case.
struct ContentCopy : FuzzContent {
    ContentCopy() : FuzzContent(DENTIST_CONTENT_DIR) { EXPECT_EQ(error(), ""); }
    std::string Check(const std::string& file, const std::string& text, int seed) {
        Outcome outcome = Try(file, text, seed);
        if (outcome.problem.empty() && (outcome.gameExit != 0 || !outcome.finished)) {
            fs::path kept = fs::temp_directory_path() / ("dentist-fuzz-unfinished-" + std::to_string(seed) + ".json");
            std::ofstream(kept) << json{{"file", file}, {"text", text}}.dump(1, ' ', false, json::error_handler_t::replace);
            ADD_FAILURE() << "the checker passed " << file << " but the bot " << (outcome.gameExit != 0 ? "stopped" : "did not finish")
                          << " (exit " << outcome.gameExit << "); the mutant is in " << kept;
        }
        finished += outcome.problem.empty() && outcome.gameExit == 0 && outcome.finished;
        return outcome.problem;
    }
    int finished = 0;
};

int FuzzSeconds() {
    const char* value = std::getenv("DENTIST_FUZZ_SECONDS");
    return value && *value ? std::atoi(value) : 30;
}
}  // namespace

// Inputs the fuzzer once found that crashed or hung the checker or the game, or that the checker
// passed and the bot could not finish, kept as they were.
TEST(ContentFuzzTest, EveryKeptRegressionCaseIsReportedOrFinished) {
    ContentCopy content;
    int cases = 0;
    for (auto& e : fs::directory_iterator(DENTIST_FUZZ_CASES)) {
        if (e.path().extension() != ".json") continue;
        json c = json::parse(Read(e.path()));
        SCOPED_TRACE(e.path().filename().string());
        std::string problem = content.Check(c["file"], c["text"], cases);
        if (c.contains("reports")) {
            EXPECT_NE(problem.find(c["reports"].get<std::string>()), std::string::npos) << problem;
        }
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

// A mutation loop over whatever content is shipped (the project, scenes, prefabs, sounds, animations), for a
// fixed time (DENTIST_FUZZ_SECONDS, 30 by default): every mutant is reported with a message or
// the bot finishes a treatment on it.
TEST(ContentFuzzTest, MutantsOfTheShippedContentAreReportedOrFinishedByTheBot) {
    ContentCopy content;
    std::mt19937 random(static_cast<unsigned>(std::atoi(std::getenv("DENTIST_FUZZ_SEED") ? std::getenv("DENTIST_FUZZ_SEED") : "1")));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(FuzzSeconds());
    int mutants = 0, reported = 0;
    std::set<std::string> kinds;
    while (std::chrono::steady_clock::now() < end) {
        const std::string& file = content.files()[random() % content.files().size()];
        std::string problem = content.Check(file, Mutate(content.Text(file), random), mutants);
        ++mutants;
        if (problem.empty()) continue;
        ++reported;
        // The kind of problem: the message without the file and the path.
        kinds.insert(problem.substr(problem.rfind(": ") + 2, 40));
    }
    std::cout << mutants << " mutants over " << content.files().size() << " files: " << reported << " reported by the checker ("
              << kinds.size() << " kinds of message), " << content.gamesRun() << " passed, " << content.finished
              << " of them finished by the bot\n";
    EXPECT_GT(mutants, 0);
}
