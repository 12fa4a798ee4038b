/*
 * Tries one altered content file at a time in a private copy of the shipped content. Building the
 * object copies the content, lists the files that may be altered and points the process-wide
 * resources at the copy. Each try swaps the file's text, drops the cached assets, runs the content
 * checks and, only when these report nothing, lets the bot play a game. The shipped text and
 * settings are then put back, so one try doesn't affect the next. Resources, project settings and
 * launch options are shared by the whole process, so tries must run one after another.
 */
#include "tests/resilience/FuzzContent.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthStream.h"
#include "engine/core/World.h"
#include "engine/data/AssetChecks.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/platform/Application.h"
#include "game/frame/LaunchOptions.h"
#include "tests/resilience/WriteBytes.h"
#include "tools/GameRules.h"
#include "tools/TouchRules.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// The content files a level designer edits, relative to the content folder.
std::vector<std::string> ContentFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (auto& e : fs::recursive_directory_iterator(root)) {
        std::string rel = fs::relative(e.path(), root).generic_string();
        bool designed = rel == "project.json" || rel.rfind("scenes/", 0) == 0 || rel.rfind("prefabs/", 0) == 0 ||
                        rel.rfind("sounds/", 0) == 0 || rel.rfind("animations/", 0) == 0;
        if (e.is_regular_file() && e.path().extension() == ".json" && designed) files.push_back(rel);
    }
    // Directory iteration has no fixed order, and the libFuzzer program looks names up with a
    // binary search, which needs them sorted.
    std::sort(files.begin(), files.end());
    return files;
}

// The member `key` anywhere in the tree, or null.
const json* FindMember(const json& j, const std::string& key) {
    if (j.is_object()) {
        // A member of the object itself wins over one nested deeper; otherwise the search goes
        // depth first. The result points into `j`, so the tree must outlive it.
        if (auto it = j.find(key); it != j.end()) return &*it;
        for (const auto& item : j.items())
            if (const json* found = FindMember(item.value(), key)) return found;
    } else if (j.is_array()) {
        for (const json& e : j)
            if (const json* found = FindMember(e, key)) return found;
    }
    return nullptr;
}

// The patients' prefab files in the order the game numbers them (its --patient N), from the
// shipped game scene's DataCenter.
std::vector<std::string> PatientFiles(const json& gameScene) {
    std::vector<std::string> files;
    if (const json* list = FindMember(gameScene, "_listCharacters"); list && list->is_array())
        for (const json& name : *list)
            if (name.is_string()) files.push_back("prefabs/" + name.get<std::string>() + ".json");
    return files;
}
}  // namespace

FuzzContent::FuzzContent(const fs::path& shipped)
    : shipped_(shipped), root_(fs::temp_directory_path() / ("fuzz_content_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::copy(shipped, root_, fs::copy_options::recursive);
    files_ = ContentFiles(root_);
    // Parsing with exceptions off gives a discarded value for bad JSON, in which no list is found;
    // the patient list then stays empty and RunGame chooses by seed.
    patients_ = PatientFiles(json::parse(Text("scenes/game.json"), nullptr, false));
    engine::Resources::Get().SetContentRoot(root_);
    engine::ProjectSettings::Get().Load(error_);
}

FuzzContent::~FuzzContent() {
    // The resources go back to the shipped folder before the copy they were reading from is
    // deleted.
    engine::Resources::Get().SetContentRoot(shipped_);
    fs::remove_all(root_);
}

std::string FuzzContent::Text(const std::string& file) const {
    std::string text;
    engine::ReadTextFile(root_ / file, text);
    return text;
}

fs::path FuzzContent::CrashFile() const {
    return fs::temp_directory_path() / ("dentist-fuzz-crash-" + std::to_string(::getpid()) + ".json");
}

FuzzContent::Outcome FuzzContent::Try(const std::string& file, const std::string& text, int seed) {
    std::string original = Text(file);
    // Written before the mutant is loaded, so a crash leaves the input behind. Fuzzed text may not
    // be valid UTF-8, on which dump would throw by default; the replace handler substitutes the
    // bad bytes instead.
    Write(CrashFile(), json{{"file", file}, {"text", text}}.dump(1, ' ', false, json::error_handler_t::replace));
    Write(root_ / file, text);
    // Loaded assets are kept for the run; the mutant must be read afresh.
    engine::Resources::Get().Clear();
    Outcome outcome;
    std::vector<std::string> errors = Check(file);
    if (errors.empty()) outcome.gameExit = RunGame(file, seed, outcome.finished);
    else outcome.problem = errors.front();
    Write(root_ / file, original);
    // The cache now holds assets read from the mutant, and the project settings may too, so both
    // are read again from the restored file.
    engine::Resources::Get().Clear();
    std::string error;
    engine::ProjectSettings::Get().Load(error);
    fs::remove(CrashFile());
    return outcome;
}

std::vector<std::string> FuzzContent::Check(const std::string& file) {
    std::vector<std::string> errors;
    // Loaders take paths without the extension: "scenes/game.json" becomes "scenes/game". Prefabs
    // lose their folder as well, so "prefabs/X.json" is checked as "X".
    std::string error, path = file.substr(0, file.size() - std::string(".json").size());
    engine::World world;
    if (file == "project.json") {
        if (!engine::ProjectSettings::Get().Load(error)) return {error};
    } else if (file.rfind("prefabs/", 0) == 0) {
        engine::ContentLoader::CheckPrefab(world, path.substr(std::string("prefabs/").size()), errors);
    } else if (file.rfind("scenes/", 0) == 0) {
        engine::ContentLoader::CheckScene(world, path, errors);
    } else {
        for (const engine::AssetCheck& check : engine::AssetChecks::All())
            if (file.rfind(check.folder + "/", 0) == 0 && !check.load(path, error)) errors.push_back(error);
        // A sound is synthesized when first played: its numbers must not ask for hours or gigabytes.
        if (errors.empty() && file.rfind("sounds/", 0) == 0) {
            const engine::AudioClip* clip = engine::Resources::Get().Load<engine::AudioClip>(path);
            if (std::unique_ptr<engine::SynthStream> stream = clip->OpenStream()) {
                std::vector<float> heard(clip->frameCount());
                stream->Read(0, heard.data(), heard.size());
            } else {
                clip->samples();
            }
        }
    }
    // The rule checks look at what was loaded into `world`, so they run only after a load without
    // errors, and the touch rules only when the game rules hold.
    if (errors.empty()) tools::CheckGameRules(world, errors);
    if (errors.empty()) tools::CheckTouchRules(world, errors);
    world.Step(0);
    return errors;
}

// The patient a mutated patient prefab belongs to, any patient otherwise.
int FuzzContent::RunGame(const std::string& file, int seed, bool& finished) {
    auto patient = std::find(patients_.begin(), patients_.end(), file);
    engine::AppOptions options;
    options.headless = true;
    options.seed = static_cast<uint64_t>(seed);
    options.seedGiven = true;
    // The bot quits once its treatment is done, or after a minute without progress; a run this
    // long is stuck in another way.
    options.frames = 60 * 60 * 15;
    options.dataDir = root_ / "data";
    options.contentDir = root_;
    LaunchOptions::Get().autoplay = true;
    // A prefab at index 2 of the list is played as patient 2. For other files the seed decides, so
    // seed 7 also gives 7 % 5 = 2.
    LaunchOptions::Get().patient = patient != patients_.end() ? static_cast<int>(patient - patients_.begin()) : seed % 5;
    int code = engine::Application::Run(options);
    // These options are global; left set, autoplay and the patient would carry over into whatever
    // runs next in this process.
    LaunchOptions::Get() = {};
    std::string save;
    engine::ReadTextFile(root_ / "data" / "settings.json", save);
    finished = json::parse(save, nullptr, false).value("FinishTimeCount", 0) > 0;
    // Without this the next run would find this run's finish count in the save and could pass as
    // finished without treating anyone.
    fs::remove_all(root_ / "data");
    ++gamesRun_;
    return code;
}

