#include "tools/GameRules.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "game/autoplay/GameLaunch.h"
#include "game/frame/Configs.h"
#include "game/frame/DataCenter.h"
#include "game/frame/GameManager.h"
#include "game/screens/UIManager.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"

namespace tools {

namespace {
constexpr size_t kStartupScene = 0, kGameScene = 1;

// Exactly one T in the scene; the message otherwise.
template <class T>
T* One(const std::vector<engine::GameObject*>& roots, const std::string& file, const char* why, std::vector<std::string>& errors) {
    std::vector<T*> found;  // active or not
    for (engine::GameObject* root : roots)
        for (T* c : root->GetComponentsInChildren<T>(true)) found.push_back(c);
    if (found.size() == 1) return found.front();
    errors.push_back(file + ": (top): " + (found.empty() ? "no " : std::to_string(found.size()) + " ") +
                     std::string(T::StaticType().name) + (found.empty() ? " (" + std::string(why) + ")" : ", the game uses one"));
    return nullptr;
}

void CheckPatient(engine::World& world, const engine::Prefab& prefab, std::vector<std::string>& errors) {
    engine::ContentLoader::CheckPrefab(world, prefab.path, errors, [&](const std::vector<engine::GameObject*>& roots) {
        Character* patient = roots.front()->GetComponent<Character>();
        if (!patient) {
            errors.push_back(prefab.file + ": (top): a patient's root needs a Character");
            return;
        }
        if (patient->_listBigStep.empty()) errors.push_back(prefab.file + ": Character._listBigStep: a patient needs a stage");
        for (size_t i = 0; i < patient->_listBigStep.size(); ++i) {
            std::string at = prefab.file + ": Character._listBigStep[" + std::to_string(i) + "]";
            BigStep* stage = patient->_listBigStep[i].get();
            if (!stage) {
                errors.push_back(at + ": names no stage");
                continue;
            }
            if (stage->SmallStep.empty()) errors.push_back(at + ": the stage has no instrument in its SmallStep");
            for (size_t k = 0; k < stage->SmallStep.size(); ++k)
                if (!stage->SmallStep[k].get())
                    errors.push_back(at + ".SmallStep[" + std::to_string(k) + "]: names no instrument");
        }
    });
}
}  // namespace

void CheckGameRules(engine::World& world, std::vector<std::string>& errors) {
    const std::vector<std::string>& scenes = engine::ProjectSettings::Get().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (std::find(scenes.begin(), scenes.begin() + static_cast<long>(i), scenes[i]) != scenes.begin() + static_cast<long>(i))
            errors.push_back("project.json: scenes[" + std::to_string(i) + "]: \"" + scenes[i] + "\" is listed twice");
    if (scenes.size() <= kGameScene) {
        errors.push_back("project.json: scenes: the game needs the start-up scene and the game scene, in that order");
        return;
    }
    engine::ContentLoader::CheckScene(world, scenes[kStartupScene], errors, [&](const std::vector<engine::GameObject*>& roots) {
        One<GameManager>(roots, scenes[kStartupScene] + ".json", "it loads the game scene", errors);
    });
    const std::string gameFile = scenes[kGameScene] + ".json";
    engine::ContentLoader::CheckScene(world, scenes[kGameScene], errors, [&](const std::vector<engine::GameObject*>& roots) {
        One<SceneController>(roots, gameFile, "it runs the treatment", errors);
        One<UIManager>(roots, gameFile, "it shows the loading and home screens", errors);
        One<GameLaunch>(roots, gameFile, "it starts a patient or the bot from the command line", errors);
        DataCenter* data = One<DataCenter>(roots, gameFile, "it holds the patients", errors);
        if (!data) return;
        const auto& patients = data->GetCharacter();
        constexpr size_t kPatients = engine::EnumNames<Configs::CHARACTER_NAME>::kNames.size();
        if (patients.size() != kPatients)
            errors.push_back(gameFile + ": DataCenter._listCharacters: lists " + std::to_string(patients.size()) +
                             " patients, the game has " + std::to_string(kPatients) + " (one per CHARACTER_NAME)");
        for (size_t i = 0; i < patients.size(); ++i)
            if (!patients[i]) errors.push_back(gameFile + ": DataCenter._listCharacters[" + std::to_string(i) + "]: names no patient");
            else CheckPatient(world, *patients[i], errors);
    });
}

}  // namespace tools
