/*
 * Drives the whole game in this process, frame by frame, and judges the run. Play feeds Toddler's
 * lines, and on odd seeds WayHome's after them, through an InputReplay and into a file; Replay has
 * the game read such a file itself. Both then go through TakeOver and Finish. The member failure
 * links the stages: the first message set ends the loops and skips the later checks, while Finish
 * still runs to end the game.
 */
#include "tests/monkey/ToddlerRun.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputReplay.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/frame/LaunchOptions.h"
#include "game/treatment/SceneController.h"
#include "tests/monkey/ChildPromises.h"
#include "tests/monkey/Toddler.h"
#include "tests/monkey/WayHome.h"

using engine::InputEvent;

namespace {
constexpr double kGiveUpRealSeconds = 60;  // advertisements stand still in game time

engine::AppOptions Options(uint64_t seed, const std::filesystem::path& data) {
    engine::AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.seedGiven = true;
    options.dataDir = data;
    options.contentDir = DENTIST_CONTENT_DIR;
    return options;
}

bool Home() {
    if (!SceneController::Exists()) return false;
    SceneController& scene = *SceneController::Instance();
    engine::GameObject* home = scene._homeUI.get();
    return scene.phase() == SceneController::Phase::Home && home && home->activeInHierarchy();
}

// Where the game stands, in a few words.
std::string Where(engine::World& world) {
    return ChildPromises::Screen() + (world.System<engine::Input>().captured() ? " under a card" : "");
}

// The save must read back as the game left it.
std::string CheckSave(const std::filesystem::path& file, int coins) {
    // A missing file counts as one that does not parse.
    std::ifstream in(file);
    nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
    if (save.is_discarded() || !save.is_object()) return file.string() + " does not parse";
    int saved = save.value("current_coin", 0);
    // Negative coins, the value ChildPromises starts with, mean there is no count to compare.
    if (coins >= 0 && saved != coins)
        return file.string() + " holds " + std::to_string(saved) + " coins, the game had " + std::to_string(coins);
    return {};
}
}  // namespace

bool ToddlerRun::Play() {
    std::filesystem::create_directories(folder);
    std::filesystem::path data = folder / ("data-seed-" + std::to_string(seed));
    StartData(data);
    inputFile = folder / ("seed-" + std::to_string(seed) + ".jsonl");
    std::ofstream out(inputFile);

    LaunchOptions::Get() = {};
    LaunchOptions::Get().patient = patient;
    auto replay = std::make_unique<engine::InputReplay>();
    // May stay null when Begin fails, so it is followed only while failure is empty, and Finish
    // takes it as a pointer.
    engine::World* world = nullptr;
    if (!engine::Application::Begin(Options(seed, data), [&](engine::World& w) {
            world = &w;
            replay->Attach(w);
        })) {
        failure = "the game did not start";
    }
    Toddler toddler(seed);
    ChildPromises promises;
    WayHome wayHome;
    std::map<int, engine::Vec2> fingersDown;
    bool away = false;
    // At 60 frames a second, 0.85 minutes are 3060 frames.
    const long budget = std::lround(minutes * 60 * 60);
    while (failure.empty()) {
        long frame = world->time().frameCount;
        std::vector<InputEvent> lines;
        if (frame < budget) {
            lines = toddler.Act(*world, frame);
        } else {
            // Taken once, on the first frame past the budget, so that screens met on the way home
            // do not count as reached by the toddler.
            if (stoppedAt.empty()) {
                stoppedAt = Where(*world);
                reached = promises.reached();
            }
            // Even seeds go straight to the bot from wherever the toddler stopped. Odd seeds stay
            // in the loop until home; one that is already there records 0 s, as WayHome has not
            // started.
            if (seed % 2 == 0 || Home()) {
                if (seed % 2 == 1) secondsToHome = wayHome.seconds(*world);
                break;
            }
            if (wayHome.seconds(*world) > kHomeWithinSeconds || wayHome.realSeconds(*world) > kGiveUpRealSeconds) {
                failure = "a Back (and its confirm) from " + stoppedAt + " did not lead home within " +
                          std::to_string(static_cast<int>(kHomeWithinSeconds)) + " s; now at " + Where(*world);
                break;
            }
            lines = wayHome.Act(*world, frame, fingersDown, away);
        }
        for (const InputEvent& line : lines) {
            std::string error;
            if (!replay->Add(line, error)) failure = error;
            out << line.ToLine() << '\n';
            // WayHome needs to know which fingers are still down, and where, to lift them first. A
            // Move counts only for a finger that is down, since indexing the map would add one
            // that is not.
            if (line.type == InputEvent::Type::Down) fingersDown.emplace(line.finger, line.reference);
            if (line.type == InputEvent::Type::Move && fingersDown.count(line.finger)) fingersDown[line.finger] = line.reference;
            if (line.type == InputEvent::Type::Up) fingersDown.erase(line.finger);
            if (line.type == InputEvent::Type::FocusLost || line.type == InputEvent::Type::FocusGained)
                away = line.type == InputEvent::Type::FocusLost;
        }
        // Written out before the frame is stepped, so a crash in it still leaves the lines that
        // led there.
        out.flush();
        replay->Feed(*world);
        if (!engine::Application::Frame()) {
            failure = "the game ended by itself";
            break;
        }
        if (failure.empty()) failure = promises.Check(*world);
    }
    if (stoppedAt.empty()) reached = promises.reached();
    // Let go before the bot plays and before Finish ends the game it is attached to.
    replay.reset();
    if (failure.empty()) TakeOver(*world, promises);
    return Finish(world, promises, data);
}

bool ToddlerRun::TakeOver(engine::World& world, ChildPromises& promises) {
    takenOverAt = Where(world);
    AutoPlayer& bot = world.System<AutoPlayer>();
    double since = world.time().time;
    // failure is tested first, so a promise broken on the very frame that finishes the treatment
    // still fails the run.
    while (failure.empty() && bot.treatmentsFinished() == 0) {
        if (world.time().time - since > kTreatmentWithinSeconds) {
            failure = "the bot took over at " + takenOverAt + " and finished no treatment within " +
                      std::to_string(static_cast<int>(kTreatmentWithinSeconds)) + " s; now at " + Where(world);
            break;
        }
        if (!engine::Application::Frame()) {
            failure = "the game ended after the bot took over at " + takenOverAt;
            break;
        }
        failure = promises.Check(world);
    }
    secondsToTreat = world.time().time - since;
    return failure.empty();
}

// Failed runs come through here too. The order matters: frames is read before End, and the save
// after it, when the game has ended.
bool ToddlerRun::Finish(engine::World* world, const ChildPromises& promises, const std::filesystem::path& data) {
    frames = world ? world->time().frameCount : 0;
    int code = engine::Application::End();
    LaunchOptions::Get() = {};
    if (failure.empty() && code != 0) failure = "the game ended with exit code " + std::to_string(code);
    if (failure.empty()) failure = CheckSave(data / "settings.json", promises.coins());
    if (!failure.empty()) {
        failure = "frame " + std::to_string(frames) + ": " + failure;
        return false;
    }
    // A run that kept every promise leaves nothing behind; a failed one keeps its data to look at.
    std::filesystem::remove_all(data);
    return true;
}

bool ToddlerRun::Replay(const std::filesystem::path& file) {
    std::filesystem::create_directories(folder);
    // Named after the file, so seed-3.patient-2.jsonl gets data-seed-3.patient-2 and stays apart
    // from Play's data-seed-3.
    std::filesystem::path data = folder / ("data-" + file.stem().string());
    StartData(data);
    inputFile = file;
    engine::AppOptions options = Options(seed, data);
    options.replayFile = file;
    LaunchOptions::Get() = {};
    LaunchOptions::Get().patient = patient;
    engine::World* world = nullptr;
    ChildPromises promises;
    bool ranOut = false;
    options.afterReplay = [&ranOut](engine::World&) { ranOut = true; };
    if (!engine::Application::Begin(options, [&world](engine::World& w) { world = &w; })) failure = "the game did not start";
    while (failure.empty() && !ranOut && engine::Application::Frame()) failure = promises.Check(*world);
    reached = promises.reached();
    if (failure.empty()) TakeOver(*world, promises);
    return Finish(world, promises, data);
}

void ToddlerRun::StartData(const std::filesystem::path& data) const {
    // Clears what a failed run left behind, or its coins would carry over into this start.
    std::filesystem::remove_all(data);
    if (coins <= 0) return;
    std::filesystem::create_directories(data);
    // The temporary stream closes at the end of the statement, so the save is complete before the
    // game starts.
    std::ofstream(data / "settings.json") << StartingSave();
}

std::string ToddlerRun::StartingSave() const { return "{\"current_coin\": " + std::to_string(coins) + "}"; }

std::string ToddlerRun::ReplayCommand() const {
    // Rebuilds the same start in a temporary folder. The program's path is relative, so the
    // command has to be run from the folder that holds build. Seed 3 with patient 2 and no coins
    // skips the save and adds --patient 2.
    std::string command = "d=$(mktemp -d) && ";
    if (coins > 0) command += "echo '" + StartingSave() + "' > $d/settings.json && ";
    command += "./build/dentist --replay " + std::filesystem::absolute(inputFile).string() + " --seed " + std::to_string(seed);
    if (patient >= 0) command += " --patient " + std::to_string(patient);
    return command + " --data-dir $d";
}
