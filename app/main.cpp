// The dentist game's program: the game in a window, or headless for tests and the autoplay demo.
#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <iostream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/data/Resources.h"
#include "engine/data/SettingsStore.h"
#include "engine/i18n/PreferredLanguages.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputEvent.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/frame/LaunchOptions.h"
#include "tools/ContentChecker.h"

namespace {
// Every number on the command line is a whole number within the bounds its option names; anything
// else is refused with one short line instead of running for ever or being taken silently.
template <class T>
CLI::Option* AddNumber(CLI::App& cli, const char* name, T& value, T lo, T hi, const std::string& help) {
    std::string bounds = "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    CLI::Validator inRange(
        [lo, hi, bounds](std::string& text) -> std::string {
            T v{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec == std::errc() && end == text.data() + text.size() && v >= lo && v <= hi) return {};
            std::string shown = text.size() > 24 ? text.substr(0, 21) + "..." : text;
            return "expected " + bounds + ", got \"" + shown + "\"";
        },
        "", "range");
    return cli.add_option(name, value, help + " (" + bounds + ")")->check(inRange);
}

// The data folder may not exist yet, but nothing else may stand in its place.
std::string IsFolderOrAbsent(std::string& path) {
    if (path.empty()) return "an empty path names no folder";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) || std::filesystem::is_directory(path, ec)) return {};
    return path + " is not a folder";
}

// WxH, each side a whole number of pixels from 64 to 8192 (nothing smaller shows a screen; nothing
// larger fits a graphics device's texture).
std::string ParseSize(const std::string& text, int& width, int& height) {
    std::string shown = text.size() > 24 ? text.substr(0, 21) + "..." : text;
    std::string refusal = "expected WIDTHxHEIGHT, each a whole number from 64 to 8192, got \"" + shown + "\"";
    size_t x = text.find('x');
    if (x == std::string::npos) return refusal;
    auto side = [](std::string_view s, int& v) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        return ec == std::errc() && end == s.data() + s.size() && v >= 64 && v <= 8192;
    };
    std::string_view all(text);
    return side(all.substr(0, x), width) && side(all.substr(x + 1), height) ? std::string() : refusal;
}

// A file the run reads or writes: opening a FIFO or a device there would block the game.
std::string IsFileOrAbsent(std::string& path) {
    if (path.empty()) return "an empty path names no file";
    std::string kind = engine::SpecialFileKind(path);
    return kind.empty() ? std::string() : path + " is " + kind + ", not a file";
}

// The content beside the program in the build tree, else where the install put it; found from the
// program's own location so that a moved build or any install prefix runs as it is.
std::string DefaultContentDir() {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path folder = ec ? std::filesystem::current_path(ec) : program.parent_path();
    if (std::filesystem::is_directory(folder / "content" / "scenes", ec)) return (folder / "content").string();
    return (folder / DENTIST_INSTALLED_CONTENT).lexically_normal().string();
}
}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures being decoded and the driver's texture copies come and go in blocks of megabytes: a
    // fixed threshold keeps every block from 128 KiB up in its own mapping, handed back when freed,
    // instead of glibc raising the threshold and leaving the freed blocks as holes in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    CLI::App cli{"A dentist game for young children."};
    cli.set_version_flag("--version", "dentist " DENTIST_VERSION);
    engine::AppOptions options;
    options.headless = false;
    bool checkContent = false;
    std::string dataDir, contentDir = DefaultContentDir();
    cli.add_flag("--headless", options.headless, "Run without a window or sound card");
    AddNumber(cli, "--frames", options.frames, 0L, engine::InputEvent::kLastFrame, "Quit normally after this many frames");
    AddNumber(cli, "--seed", options.seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(),
              "Seed of the game's random generator");
    cli.add_option("--data-dir", dataDir, "Folder of the player's saved data (default: the XDG data folder)")
        ->check(CLI::Validator(IsFolderOrAbsent, "FOLDER"));
    cli.add_option("--content-dir", contentDir, "Folder of the game's content (default: the one beside the program or installed with it)")->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as PNG to this file")
        ->check(CLI::Validator(IsFileOrAbsent, "FILE"));
    std::string size;
    cli.add_option("--size", size, "Window size at start, and the headless frame's, in pixels (default 540x960)")
        ->check(CLI::Validator([&options](std::string& text) { return ParseSize(text, options.width, options.height); },
                               "WxH"));
    cli.add_flag("--check-content", checkContent, "Load every scene and prefab, print every problem, and exit");
    bool touchReport = false;
    cli.add_flag("--touch-report", touchReport,
                 "Check the content as --check-content does, listing first each touchable thing per screen");
    bool soundReport = false;
    cli.add_flag("--sound-report", soundReport,
                 "Check the content as --check-content does, listing first every sound as the game plays it: "
                 "peak, true peak, loudness of its loudest 400 ms, onset jump");
    std::string language;
    cli.add_option("--language", language,
                   "Language of the grown-up texts, as de or pt_BR (default: the system's, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG)");
    LaunchOptions& launch = LaunchOptions::Get();
    AddNumber(cli, "--patient", launch.patient, 0, LaunchOptions::kMostPatients,
              "Start a treatment of this patient right after start-up (up to the last one of the content)");
    cli.add_flag("--autoplay", launch.autoplay, "A bot plays the way a child would; exits 0 when its treatments are done");
    AddNumber(cli, "--treatments", launch.treatments, 1, 10'000, "With --autoplay: how many treatments to play before quitting");

    // Input recording and replay: how a parent's bug report becomes a run anyone can watch again.
    std::string recordFile, replayFile;
    auto* record = cli.add_option("--record", recordFile, "Write every tap, drag, Back and focus change to this file")
                       ->check(CLI::Validator(IsFileOrAbsent, "FILE"));
    cli.add_option("--replay", replayFile, "Play this recorded input instead of the player's (with the recording's --seed)")
        ->check(CLI::ExistingFile)
        ->check(CLI::Validator(IsFileOrAbsent, "FILE"))
        ->excludes(record);
    CLI11_PARSE(cli, argc, argv);
    options.recordFile = recordFile;
    options.replayFile = replayFile;

    options.seedGiven = cli.count("--seed") > 0;
    options.dataDir = dataDir.empty() ? engine::DefaultDataDir() : std::filesystem::path(dataDir);
    options.contentDir = contentDir;
    options.languages = language.empty() ? engine::PreferredLanguages() : std::vector<std::string>{engine::NormalizedLocale(language)};
    if (checkContent || touchReport || soundReport)
        return tools::CheckContent(options.contentDir, std::cout, touchReport, soundReport);
    // The bot starts with the world, not with the game scene, so its watchdog ends a run whatever
    // the content holds; after a replay it takes over from wherever the file left the game.
    auto startBot = [](engine::World& world) { world.System<AutoPlayer>(); };
    if (launch.autoplay && !options.replayFile.empty()) {
        options.afterReplay = startBot;
        return engine::Application::Run(options);
    }
    return engine::Application::Run(options, [&launch, &startBot](engine::World& world) {
        if (launch.autoplay) startBot(world);
    });
}
