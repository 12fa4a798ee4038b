#include "tools/GameRules.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "game/autoplay/GameLaunch.h"
#include "game/frame/Configs.h"
#include "game/frame/DataCenter.h"
#include "game/frame/GameManager.h"
#include "game/mouth/antiseptic/Cotton.h"
#include "game/screens/CharacterUI.h"
#include "game/screens/UIManager.h"
#include "game/teeth/InstrumentsController.h"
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

// "children[2] (Cotton, COTTON)": where an instrument sits below its stage's object, as in the file.
std::string Named(const BigStep& stage, const InstrumentsController& instrument) {
    std::string path;
    for (const engine::Transform* t = &instrument.transform(); t && t != &stage.transform(); t = t->parent())
        path = "children[" + std::to_string(t->GetSiblingIndex()) + "]" + (path.empty() ? "" : ".") + path;
    return path + " (" + instrument.gameObject().name + ", " + std::string(engine::EnumName(instrument.Type())) + ")";
}

bool Holds(const std::vector<InstrumentsController*>& instruments, std::initializer_list<Configs::INSTRUMENT_TYPE> types) {
    return std::any_of(instruments.begin(), instruments.end(), [&](const InstrumentsController* i) {
        return std::find(types.begin(), types.end(), i->Type()) != types.end();
    });
}

// The stage flags that go with the instruments on the stage's tray, so that every instrument can
// be used and the stage ends: see content/README.md, "Stage flags".
void CheckStageFlags(const Character& patient, BigStep& stage, const std::string& at, std::vector<std::string>& errors) {
    using enum Configs::INSTRUMENT_TYPE;
    std::vector<InstrumentsController*> steps;
    for (const auto& step : stage.SmallStep)
        if (InstrumentsController* instrument = step.get()) steps.push_back(instrument);
    std::vector<InstrumentsController*> onTray = stage.gameObject().GetComponentsInChildren<InstrumentsController>(true);
    for (size_t k = 0; k < stage.SmallStep.size(); ++k)
        if (InstrumentsController* instrument = stage.SmallStep[k].get(); instrument && !instrument->transform().IsChildOf(&stage.transform()))
            errors.push_back(at + ".SmallStep[" + std::to_string(k) + "]: the instrument is not on the stage's object, so it never comes on the tray");
    for (InstrumentsController* instrument : onTray) {
        bool isStep = std::find(steps.begin(), steps.end(), instrument) != steps.end();
        if (!isStep && instrument->_isNeedOrder)
            errors.push_back(at + "." + Named(stage, *instrument) + ": on the tray but no small step: it needs _isNeedOrder false to be used");
        if (stage._isCheckSpecialInstrument && isStep && instrument->_isNeedOrder)
            errors.push_back(at + "." + Named(stage, *instrument) + ": shares the job of an _isCheckSpecialInstrument stage: it needs _isNeedOrder false");
    }
    if (Holds(steps, {CERAMIC_TOOTH, BRACES}) && !stage._isCheckSpecialInstrument)
        errors.push_back(at + "._isCheckSpecialInstrument: implants and brackets do one job together: the stage needs it true");
    std::vector<Cotton*> pads = stage.gameObject().GetComponentsInChildren<Cotton>(true);
    if (pads.size() > 1)
        for (Cotton* pad : pads)
            if (pad->_listOtherCotton.empty())
                errors.push_back(at + "." + Named(stage, *pad) + "._listOtherCotton: the pads of a stage name each other");
    if (Holds(steps, {SPRAYER_MACHINE}) != stage._isHasOtherMachine)
        errors.push_back(at + "._isHasOtherMachine: true exactly when the stage has the SPRAYER_MACHINE, which slides in instead of a tray");
    if (stage._isHasOtherMachine && !stage._otherMachinePoint)
        errors.push_back(at + "._otherMachinePoint: the machine needs the point beside the mouth it slides to");
    if (Holds(steps, {NEEDLE, KNIFE}) && !stage._isToothSurgery)
        errors.push_back(at + "._isToothSurgery: the NEEDLE and the KNIFE work in the gum close-up: the stage needs it true");
    if (stage._isToothSurgery && !patient._toothSurgery)
        errors.push_back(at + "._isToothSurgery: the patient has no gum close-up (Character._toothSurgery)");
    if (Holds(steps, {COTTON_SWAB}) && !stage._isCankerSore)
        errors.push_back(at + "._isCankerSore: the COTTON_SWAB works in the lip close-up: the stage needs it true");
    if (stage._isCankerSore && !patient._cankerSoreStep)
        errors.push_back(at + "._isCankerSore: the patient has no lip close-up (Character._cankerSoreStep)");
}

// The name the patient's events carry: letters, digits and underscores once upper-cased, one per patient.
void CheckPatientName(const engine::Prefab& prefab, std::vector<std::string>& seen, std::vector<std::string>& errors) {
    std::string name = DataCenter::PatientName(prefab);
    bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
    if (!plain)
        errors.push_back(prefab.file + ": name: the patient's name goes into its analytics events: letters, digits or _ only, got \"" + name + "\"");
    else if (std::find(seen.begin(), seen.end(), name) != seen.end())
        errors.push_back(prefab.file + ": name: another patient is named " + name + " too, and their events would mix");
    seen.push_back(name);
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
            CheckStageFlags(*patient, *stage, at, errors);
        }
    });
}

// The home card shows each patient: its figure, the place of its tooth bubble and the bubble's tint.
void CheckCards(engine::World& world, const engine::Prefab& card, const std::vector<const engine::Prefab*>& patients,
                std::vector<std::string>& errors) {
    engine::ContentLoader::CheckPrefab(world, card.path, errors, [&](const std::vector<engine::GameObject*>& roots) {
        CharacterUI* ui = roots.front()->GetComponent<CharacterUI>();
        if (!ui) {
            errors.push_back(card.file + ": (top): the patient card needs a CharacterUI");
            return;
        }
        for (size_t i = 0; i < patients.size(); ++i) {
            std::string whose = " for patient " + std::to_string(i) + (patients[i] ? " (" + patients[i]->path + ")" : "");
            if (i >= ui->_charSkeletonArr.size() || !ui->_charSkeletonArr[i])
                errors.push_back(card.file + ": CharacterUI._charSkeletonArr[" + std::to_string(i) + "]: no card figure" + whose);
            if (i >= ui->_teethPopupPosArr.size())
                errors.push_back(card.file + ": CharacterUI._teethPopupPosArr[" + std::to_string(i) + "]: no tooth bubble place" + whose);
            if (i >= ui->_popupColor.size())
                errors.push_back(card.file + ": CharacterUI._popupColor[" + std::to_string(i) + "]: no bubble colour" + whose);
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
        SceneController* scene = One<SceneController>(roots, gameFile, "it runs the treatment", errors);
        One<UIManager>(roots, gameFile, "it shows the loading and home screens", errors);
        One<GameLaunch>(roots, gameFile, "it starts a patient or the bot from the command line", errors);
        DataCenter* data = One<DataCenter>(roots, gameFile, "it holds the patients", errors);
        if (!data) return;
        const auto& patients = data->GetCharacter();
        if (patients.size() < 2)
            errors.push_back(gameFile + ": DataCenter._listCharacters: lists " + std::to_string(patients.size()) +
                             " patients, the game needs at least 2 (the first visit offers the first two)");
        std::vector<std::string> names;
        for (size_t i = 0; i < patients.size(); ++i)
            if (!patients[i]) errors.push_back(gameFile + ": DataCenter._listCharacters[" + std::to_string(i) + "]: names no patient");
            else {
                CheckPatientName(*patients[i], names, errors);
                CheckPatient(world, *patients[i], errors);
            }
        if (scene && scene->_charUIPrf) CheckCards(world, *scene->_charUIPrf, patients, errors);
    });
}

}  // namespace tools
