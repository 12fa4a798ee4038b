#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "WriteBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/data/AssetChecks.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/platform/Application.h"
#include "game/frame/LaunchOptions.h"
#include "tools/GameRules.h"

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

// The content files a level designer edits, relative to the content folder.
std::vector<std::string> ContentFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (auto& e : fs::recursive_directory_iterator(root)) {
        std::string rel = fs::relative(e.path(), root).generic_string();
        bool designed = rel.rfind("scenes/", 0) == 0 || rel.rfind("prefabs/", 0) == 0 ||
                        rel.rfind("sounds/", 0) == 0 || rel.rfind("animations/", 0) == 0;
        if (e.is_regular_file() && e.path().extension() == ".json" && designed) files.push_back(rel);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Read(const fs::path& file) {
    std::string text;
    engine::ReadTextFile(file, text);
    return text;
}

// The patients' prefab files in the order the game numbers them (its --patient N), from the
// shipped game scene's DataCenter.
std::vector<std::string> PatientFiles(const json& gameScene) {
    std::vector<json::json_pointer> places;
    Collect(gameScene, json::json_pointer(), places);
    for (const auto& at : places)
        if (!at.empty() && at.back() == "_listCharacters" && gameScene[at].is_array()) {
            std::vector<std::string> files;
            for (const json& name : gameScene[at]) files.push_back("prefabs/" + name.get<std::string>() + ".json");
            return files;
        }
    return {};
}

// The content folder copy where mutants are tried one at a time. Each mutant is read from the copy
// by the loaders the game and the checker use, checked as `--check-content` checks it, and, when it
// passes, played by the bot.
class FuzzContent {
public:
    FuzzContent() : root_(fs::temp_directory_path() / ("fuzz_content_" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::copy(DENTIST_CONTENT_DIR, root_, fs::copy_options::recursive);
        files_ = ContentFiles(root_);
        patients_ = PatientFiles(json::parse(Read(root_ / "scenes/game.json")));
        engine::Resources::Get().SetContentRoot(root_);
        std::string error;
        EXPECT_TRUE(engine::ProjectSettings::Get().Load(error)) << error;
    }
    ~FuzzContent() {
        engine::Resources::Get().SetContentRoot(DENTIST_CONTENT_DIR);
        fs::remove_all(root_);
    }
    const fs::path& root() const { return root_; }
    const std::vector<std::string>& files() const { return files_; }
    int gamesRun() const { return gamesRun_; }

    // Puts `text` in place of `file` and checks it; what passes also runs in the game for five
    // seconds with the bot. The first problem found, empty when it passed.
    std::string Try(const std::string& file, const std::string& text, int seed) {
        std::string original = Read(root_ / file);
        // Left behind if the mutant crashes the test: it becomes a regression case.
        fs::path crash = fs::temp_directory_path() / ("dentist-fuzz-crash-" + std::to_string(::getpid()) + ".json");
        Write(crash, json{{"file", file}, {"text", text}}.dump(1, ' ', false, json::error_handler_t::replace));
        Write(root_ / file, text);
        // Loaded assets are kept for the run; the mutant must be read afresh.
        engine::Resources::Get().Clear();
        std::vector<std::string> errors = Check(file);
        if (errors.empty()) {
            EXPECT_EQ(RunGame(file, seed), 0) << "the checker passed " << file << " but the game did not run it";
        }
        Write(root_ / file, original);
        engine::Resources::Get().Clear();
        fs::remove(crash);
        return errors.empty() ? std::string() : errors.front();
    }

private:
    std::vector<std::string> Check(const std::string& file) {
        std::vector<std::string> errors;
        std::string error, path = file.substr(0, file.size() - std::string(".json").size());
        engine::World world;
        if (file.rfind("prefabs/", 0) == 0) {
            engine::ContentLoader::CheckPrefab(world, path.substr(std::string("prefabs/").size()), errors);
        } else if (file.rfind("scenes/", 0) == 0) {
            engine::ContentLoader::CheckScene(world, path, errors);
        } else {
            for (const engine::AssetCheck& check : engine::AssetChecks::All())
                if (file.rfind(check.folder + "/", 0) == 0 && !check.load(path, error)) errors.push_back(error);
            // A sound is synthesized when first played: its numbers must not ask for hours or gigabytes.
            if (errors.empty() && file.rfind("sounds/", 0) == 0)
                engine::Resources::Get().Load<engine::AudioClip>(path)->samples();
        }
        if (errors.empty()) tools::CheckGameRules(world, errors);
        world.Step(0);
        return errors;
    }

    // The patient a mutated patient prefab belongs to, any patient otherwise.
    int RunGame(const std::string& file, int seed) {
        auto patient = std::find(patients_.begin(), patients_.end(), file);
        engine::AppOptions options;
        options.headless = true;
        options.seed = static_cast<uint64_t>(seed);
        options.seedGiven = true;
        options.frames = 300;
        options.dataDir = root_ / "data";
        options.contentDir = root_;
        LaunchOptions::Get().autoplay = true;
        LaunchOptions::Get().patient = patient != patients_.end() ? static_cast<int>(patient - patients_.begin()) : seed % 5;
        int code = engine::Application::Run(options);
        LaunchOptions::Get() = {};
        fs::remove_all(root_ / "data");
        ++gamesRun_;
        return code;
    }

    fs::path root_;
    std::vector<std::string> files_;
    std::vector<std::string> patients_;
    int gamesRun_ = 0;
};

int FuzzSeconds() {
    const char* value = std::getenv("DENTIST_FUZZ_SECONDS");
    return value && *value ? std::atoi(value) : 30;
}
}  // namespace

// Inputs the fuzzer once found that crashed or hung the checker or the game, kept as they were.
TEST(ContentFuzzTest, EveryKeptRegressionCaseIsReportedWithoutACrash) {
    FuzzContent content;
    int cases = 0;
    for (auto& e : fs::directory_iterator(DENTIST_FUZZ_CASES)) {
        if (e.path().extension() != ".json") continue;
        json c = json::parse(Read(e.path()));
        SCOPED_TRACE(e.path().filename().string());
        std::string problem = content.Try(c["file"], c["text"], cases);
        if (c.contains("reports")) {
            EXPECT_NE(problem.find(c["reports"].get<std::string>()), std::string::npos) << problem;
        }
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

// A mutation loop over whatever content is shipped (scenes, prefabs, sounds, animations), for a
// fixed time (DENTIST_FUZZ_SECONDS, 30 by default): every mutant is reported with a message or, for
// a scene, runs in the game.
TEST(ContentFuzzTest, MutantsOfTheShippedContentAreReportedOrRunNeverCrash) {
    FuzzContent content;
    std::mt19937 random(static_cast<unsigned>(std::atoi(std::getenv("DENTIST_FUZZ_SEED") ? std::getenv("DENTIST_FUZZ_SEED") : "1")));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(FuzzSeconds());
    int mutants = 0, reported = 0;
    std::set<std::string> kinds;
    while (std::chrono::steady_clock::now() < end) {
        const std::string& file = content.files()[random() % content.files().size()];
        std::string problem = content.Try(file, Mutate(Read(content.root() / file), random), mutants);
        ++mutants;
        if (problem.empty()) continue;
        ++reported;
        // The kind of problem: the message without the file and the path.
        kinds.insert(problem.substr(problem.rfind(": ") + 2, 40));
    }
    std::cout << mutants << " mutants over " << content.files().size() << " files: " << reported << " reported by the checker ("
              << kinds.size() << " kinds of message), " << content.gamesRun() << " passed and ran in the game\n";
    EXPECT_GT(mutants, 0);
}
