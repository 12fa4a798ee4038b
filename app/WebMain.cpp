// The dentist game's page program: the game on the page's canvas. The player's data lives in the
// browser's IndexedDB, mounted at /data and read in before the game starts; each save is written
// back right after the frame that made it. The page's query string takes the options the desktop's
// command line has: ?autoplay=1&patient=N&treatments=K&seed=S.
#include <emscripten.h>
#include <malloc.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <charconv>
#include <string>
#include <string_view>

#include "engine/i18n/PreferredLanguages.h"
#include "engine/platform/Application.h"
#include "game/frame/LaunchOptions.h"

namespace {
constexpr const char* kDataDir = "/data";
constexpr const char* kSave = "/data/settings.json";

EM_JS(char*, QueryString, (), { return allocateUTF8(location.search || ""); });

// Reads the file system at /data in from IndexedDB, then calls back into DentistStart.
EM_JS(void, MountSavedData, (const char* dir), {
    var path = UTF8ToString(dir);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(err) {
        if (err) console.warn("Saved progress could not be read: " + err);
        // The page draws the pictures for this screen first (web/art.js).
        (Module.dentistArt || Promise.resolve()).then(function() { _DentistStart(); },
                                                      function(e) { console.error("critical: the pictures could not be drawn: " + e); });
    });
});

// Writes /data back to IndexedDB; a write asked for while one runs follows it.
EM_JS(void, WriteSavedData, (), {
    if (Module.dentistSyncing) { Module.dentistSyncAgain = true; return; }
    Module.dentistSyncing = true;
    FS.syncfs(false, function done(err) {
        if (err) console.warn("Progress could not be saved: " + err);
        if (Module.dentistSyncAgain) { Module.dentistSyncAgain = false; FS.syncfs(false, done); return; }
        Module.dentistSyncing = false;
    });
});

// The CPU time of the game's own work in a frame, in ms, for the browser test: the last minute's.
EM_JS(void, NoteFrameCost, (double ms), {
    var costs = Module.dentistFrameCosts || (Module.dentistFrameCosts = []);
    costs.push(ms);
    if (costs.length > 3600) costs.splice(0, costs.length - 3600);
});

// The query's options; values that are not whole numbers in range are ignored with a log line.
void ReadQuery(engine::AppOptions& options) {
    char* raw = QueryString();
    std::string query = raw;
    free(raw);
    LaunchOptions& launch = LaunchOptions::Get();
    std::string_view rest = query;
    if (!rest.empty() && rest.front() == '?') rest.remove_prefix(1);
    while (!rest.empty()) {
        std::string_view pair = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        std::string_view key = pair.substr(0, pair.find('='));
        std::string_view value = pair.size() > key.size() ? pair.substr(key.size() + 1) : std::string_view("1");
        long long number = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        bool whole = error == std::errc() && end == value.data() + value.size();
        if (key == "autoplay" && whole) launch.autoplay = number != 0;
        else if (key == "patient" && whole && number >= 0 && number <= LaunchOptions::kMostPatients) launch.patient = static_cast<int>(number);
        else if (key == "treatments" && whole && number >= 1 && number <= 1000) launch.treatments = static_cast<int>(number);
        else if (key == "seed" && whole && number >= 0) options.seed = static_cast<uint64_t>(number), options.seedGiven = true;
        else spdlog::warn("Page option {} is not understood", std::string(pair));
    }
}

// The save's size and time of change, to notice that a frame wrote it.
struct SaveStamp {
    long long size = -1, changed = 0;
    bool operator==(const SaveStamp&) const = default;
};
SaveStamp Stamp() {
    struct stat info {};
    if (stat(kSave, &info) != 0) return {};
    return {static_cast<long long>(info.st_size), static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}
SaveStamp g_lastSave;

void Frame() {
    double begin = emscripten_get_now();
    bool running = engine::Application::Frame();
    NoteFrameCost(emscripten_get_now() - begin);
    if (!running) {
        emscripten_cancel_main_loop();
        int exitCode = engine::Application::End();
        spdlog::info("The game ended with exit code {}", exitCode);
    }
    if (SaveStamp now = Stamp(); !(now == g_lastSave)) {
        g_lastSave = now;
        WriteSavedData();
    }
}
}  // namespace

// The bytes the game's heap has handed out and not taken back, for the browser test: what the game
// uses, where the WebAssembly memory's size only tells how far it ever grew.
extern "C" EMSCRIPTEN_KEEPALIVE size_t DentistMemoryInUse() { return mallinfo().uordblks; }

extern "C" EMSCRIPTEN_KEEPALIVE void DentistStart() {
    engine::AppOptions options;
    options.headless = false;
    options.dataDir = kDataDir;
    options.contentDir = "/content";
    options.languages = engine::PreferredLanguages();  // the browser's
    ReadQuery(options);
    g_lastSave = Stamp();
    if (!engine::Application::Begin(options)) {
        spdlog::critical("The game cannot start (exit code {})", engine::Application::End());
        return;
    }
    // 0: the browser's own frame rate (requestAnimationFrame).
    emscripten_set_main_loop(Frame, 0, false);
}

int main() {
    MountSavedData(kDataDir);
    return 0;
}
