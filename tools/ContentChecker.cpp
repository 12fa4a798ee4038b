/*
 * Runs the content checks over one folder and turns their findings into printed lines and an exit
 * code. The project settings load first, because they name the scenes; if that fails, the other
 * checks are skipped. Otherwise scenes, prefabs and assets are loaded one by one, then the rules
 * that span several files run on the same World. The checks append to shared lists, which are
 * printed at the end.
 */
#include "tools/ContentChecker.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/AssetChecks.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "tools/GameRules.h"
#include "tools/SoundRules.h"
#include "tools/TouchRules.h"
#include "tools/TextFit.h"

namespace tools {

// A missing folder gives an empty list, so content without that kind of file is no problem here.
std::vector<std::string> ContentFilesBelow(const std::filesystem::path& root, const std::string& folder, const std::string& extension) {
    std::vector<std::string> paths;
    std::error_code ec;
    std::filesystem::path dir = root / folder;
    if (!std::filesystem::is_directory(dir, ec)) return paths;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); it != std::filesystem::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file() || it->path().extension() != extension) continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), root, ec);
        // The path is already relative to the root: root/prefabs/a/b.json becomes "prefabs/a/b".
        rel.replace_extension();
        paths.push_back(rel.generic_string());
    }
    // Directory order is up to the file system; sorting makes the messages come out in the same
    // order each run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

int CheckContent(const std::filesystem::path& contentDir, std::ostream& out, bool touchReport, bool soundReport) {
    // Set before the settings are loaded, as loading looks for content below this root.
    engine::Resources::Get().SetContentRoot(contentDir);
    std::vector<std::string> errors, warnings;
    std::string error;
    size_t checked = 0;
    if (!engine::ProjectSettings::Get().Load(error)) {
        errors.push_back(error);
    } else {
        engine::World world;
        for (const std::string& scene : engine::ProjectSettings::Get().scenes) {
            engine::ContentLoader::CheckScene(world, scene, errors);
            ++checked;
        }
        for (const std::string& path : ContentFilesBelow(contentDir, "prefabs", ".json")) {
            // CheckPrefab takes the path inside the prefabs folder: "prefabs/a/b" is passed as
            // "a/b".
            engine::ContentLoader::CheckPrefab(world, path.substr(std::string("prefabs/").size()), errors);
            ++checked;
        }
        for (const engine::AssetCheck& check : engine::AssetChecks::All())
            for (const std::string& path : ContentFilesBelow(contentDir, check.folder, check.extension)) {
                if (!check.load(path, error)) errors.push_back(error);
                ++checked;
            }
        CheckGameRules(world, errors, &warnings);
        CheckTouchRules(world, errors);
        CheckTranslatedTexts(world, errors);
        // Reports are written to `out` at once while problems wait in `errors`, which is why the
        // reports come first.
        if (touchReport) PrintTouchReport(world, out);
        const std::vector<SoundReading> sounds = ReadSounds(world, errors);
        CheckSoundRules(sounds, errors);
        if (soundReport) PrintSoundReport(sounds, out);
        world.Step(0);
    }
    // A broken asset shared by several files is reported once.
    std::vector<std::string> unique;
    // A linear search keeps the order in which problems were first found, which sorting would
    // lose.
    for (const auto& e : errors)
        if (std::find(unique.begin(), unique.end(), e) == unique.end()) unique.push_back(e);
    for (const auto& e : unique) out << e << "\n";
    // Warnings are printed but pass: the content works as it stands.
    for (const auto& w : warnings) out << w << "\n";
    out << checked << " content files checked, " << unique.size() << " problem" << (unique.size() == 1 ? "" : "s");
    if (!warnings.empty()) out << ", " << warnings.size() << " warning" << (warnings.size() == 1 ? "" : "s");
    out << "\n";
    // Warnings do not affect the exit code.
    return unique.empty() ? 0 : 1;
}

}  // namespace tools
