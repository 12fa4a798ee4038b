/*
 * Checks content against what the game's code relies on and reports each break with its file and
 * field. Control goes from the project's scene list to the start-up scene and the game scene, then
 * from that scene's DataCenter to the bracket prefabs, the patients and the home card. At each
 * level ContentLoader passes the objects to a callback, and the checks read them there. Messages
 * are appended to the caller's lists, and checking goes on after a fault unless the object that
 * the next checks need is absent.
 */
#include "tools/GameRules.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Prefab.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/Collider2D.h"
#include "game/autoplay/GameLaunch.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Configs.h"
#include "game/frame/DataCenter.h"
#include "game/frame/GameManager.h"
#include "game/mouth/antiseptic/Cotton.h"
#include "game/mouth/debris/Food.h"
#include "game/mouth/debris/Trash.h"
#include "game/mouth/rinse/Bacteria.h"
#include "game/mouth/surgery/Knife.h"
#include "game/mouth/surgery/ToothSurgery.h"
#include "game/screens/CharacterUI.h"
#include "game/screens/UIManager.h"
#include "game/procedure/InstrumentSensor.h"
#include "game/procedure/InstrumentsController.h"
#include "game/procedure/ToothController.h"
#include "game/teeth/implants/CeramicTooth.h"
#include "game/teeth/implants/ToothHolePoint.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"
#include "tools/TouchLayout.h"

namespace tools {

namespace {
// Positions in the project's scene list; CheckGameRules makes sure that both exist before it uses
// them.
constexpr size_t kStartupScene = 0, kGameScene = 1;

// Exactly one T in the scene; the message otherwise.
template <class T>
T* One(const std::vector<engine::GameObject*>& roots, const std::string& file, const char* why, std::vector<std::string>& errors) {
    // Inactive objects count too, so a second copy that is switched off is still reported.
    std::vector<T*> found;  // active or not
    for (engine::GameObject* root : roots)
        for (T* c : root->GetComponentsInChildren<T>(true)) found.push_back(c);
    if (found.size() == 1) return found.front();
    // None found gives "no GameManager (it loads the game scene)", with the reason from `why`; two
    // found give "2 GameManager, the game uses one". Both cases return null, so callers test the
    // result before using it.
    errors.push_back(file + ": (top): " + (found.empty() ? "no " : std::to_string(found.size()) + " ") +
                     std::string(T::StaticType().name) + (found.empty() ? " (" + std::string(why) + ")" : ", the game uses one"));
    return nullptr;
}

// "children[2] (Cotton, COTTON)": where an instrument sits below its stage's object, as in the file.
std::string Named(const BigStep& stage, const InstrumentsController& instrument) {
    // Built from the instrument upwards, each level put in front of the last: an instrument that
    // is child 0 of the stage's child 2 gives "children[2].children[0]". The stage itself adds
    // nothing, and the walk ends at the root if the instrument lies outside the stage.
    std::string path;
    for (const engine::Transform* t = &instrument.transform(); t && t != &stage.transform(); t = t->parent())
        path = "children[" + std::to_string(t->GetSiblingIndex()) + "]" + (path.empty() ? "" : ".") + path;
    return path + " (" + instrument.gameObject().name + ", " + std::string(engine::EnumName(instrument.Type())) + ")";
}

// True when at least one instrument has one of the types; an empty list gives false. The
// instruments must not be null.
bool Holds(const std::vector<InstrumentsController*>& instruments, std::initializer_list<Configs::INSTRUMENT_TYPE> types) {
    return std::any_of(instruments.begin(), instruments.end(), [&](const InstrumentsController* i) {
        return std::find(types.begin(), types.end(), i->Type()) != types.end();
    });
}

// The stage flags that go with the instruments on the stage's tray, so that every instrument can
// be used and the stage ends: see content/README.md, "Stage flags".
void CheckStageFlags(const Character& patient, BigStep& stage, const std::string& at, std::vector<std::string>& errors) {
    using enum Configs::INSTRUMENT_TYPE;
    // `steps` is what the stage asks for, `onTray` what sits below its object. The two can differ
    // either way, and the checks below look at both differences. Null steps are left out here, as
    // CheckPatient reports them with their index.
    std::vector<InstrumentsController*> steps;
    for (const auto& step : stage.SmallStep)
        if (InstrumentsController* instrument = step.get()) steps.push_back(instrument);
    std::vector<InstrumentsController*> onTray = stage.gameObject().GetComponentsInChildren<InstrumentsController>(true);
    // Goes over SmallStep itself and not `steps`, whose positions shift when a null is left out,
    // so that the message gives the index in the file.
    for (size_t k = 0; k < stage.SmallStep.size(); ++k)
        if (InstrumentsController* instrument = stage.SmallStep[k].get(); instrument && !instrument->transform().IsChildOf(&stage.transform()))
            errors.push_back(at + ".SmallStep[" + std::to_string(k) + "]: the instrument is not on the stage's object, so it never comes on the tray");
    for (InstrumentsController* instrument : onTray) {
        // An extra instrument, on the tray but not a step, has no turn in the stage's order, so
        // one that waits for its turn could not be used.
        bool isStep = std::find(steps.begin(), steps.end(), instrument) != steps.end();
        if (!isStep && instrument->_isNeedOrder)
            errors.push_back(at + "." + Named(stage, *instrument) + ": on the tray but no small step: it needs _isNeedOrder false to be used");
        if (stage._isCheckSpecialInstrument && isStep && instrument->_isNeedOrder)
            errors.push_back(at + "." + Named(stage, *instrument) + ": shares the job of an _isCheckSpecialInstrument stage: it needs _isNeedOrder false");
    }
    // Goes by `steps`, so an implant or bracket that is merely on the tray does not ask for the
    // flag.
    if (Holds(steps, {CERAMIC_TOOTH, BRACES}) && !stage._isCheckSpecialInstrument)
        errors.push_back(at + "._isCheckSpecialInstrument: implants and brackets do one job together: the stage needs it true");
    // A single pad has no other to name, so the list is asked for from two pads on. The check is
    // that it is not empty, not whom it names.
    std::vector<Cotton*> pads = stage.gameObject().GetComponentsInChildren<Cotton>(true);
    if (pads.size() > 1)
        for (Cotton* pad : pads)
            if (pad->_listOtherCotton.empty())
                errors.push_back(at + "." + Named(stage, *pad) + "._listOtherCotton: the pads of a stage name each other");
    // Comparing the two truths catches both mistakes: the machine without the flag, and the flag
    // without the machine.
    if (Holds(steps, {SPRAYER_MACHINE}) != stage._isHasOtherMachine)
        errors.push_back(at + "._isHasOtherMachine: true exactly when the stage has the SPRAYER_MACHINE, which slides in instead of a tray");
    if (stage._isHasOtherMachine && !stage._otherMachinePoint)
        errors.push_back(at + "._otherMachinePoint: the machine needs the point beside the mouth it slides to");
    // The close-up takes two checks. The instruments ask for the stage's flag here, and the flag
    // asks for the patient's object below, so a flag set without these instruments is still
    // checked against the patient. The lip close-up follows the same pattern.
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
    // The name is taken from DataCenter, so the check sees the same text as the game and not a
    // copy of its naming rule.
    std::string name = DataCenter::PatientName(prefab);
    // The name must already be upper-case here: "MIA_2" passes, "MIA-2" and an empty name do not.
    // The unsigned char matters, since isupper and isdigit are undefined for negative values,
    // which bytes outside ASCII can be as plain char.
    bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
    if (!plain)
        errors.push_back(prefab.file + ": name: the patient's name goes into its analytics events: letters, digits or _ only, got \"" + name + "\"");
    else if (std::find(seen.begin(), seen.end(), name) != seen.end())
        errors.push_back(prefab.file + ": name: another patient is named " + name + " too, and their events would mix");
    // Added even after a fault, so a third patient with the same name is reported as well as the
    // second.
    seen.push_back(name);
}

using InstrumentKind = Configs::INSTRUMENT_TYPE;
using ToothKind = Configs::TOOTH_TYPE;

using Target = InstrumentsController::WorkedTarget;

// EnumName's result is copied into a string so that messages can be joined with +.
template <class E>
std::string Name(E value) { return std::string(engine::EnumName(value)); }

bool HasCollider(const engine::GameObject& obj) { return obj.GetComponent<engine::Collider2D>() != nullptr; }

// An instrument works through its sensor: a child tagged "Sensor" with a collider and an
// InstrumentSensor that reports to it.
void CheckSensor(const InstrumentsController& instrument, const std::string& at, std::vector<std::string>& errors) {
    // One and the same sensor has to meet the three conditions; a tagged child and a separate
    // child with the collider do not add up. The first that fits ends the search. Comparing
    // _parent with this instrument turns down a sensor that reports to another one.
    for (InstrumentSensor* sensor : instrument.gameObject().GetComponentsInChildren<InstrumentSensor>(true))
        if (sensor->_parent.get() == &instrument && sensor->gameObject().CompareTag("Sensor") && HasCollider(sensor->gameObject())) return;
    errors.push_back(at + ": an instrument needs a sensor: a child tagged \"Sensor\" with a collider and an InstrumentSensor whose "
                          "_parent is the instrument");
}

// The targets an instrument finishes on, as its list names them: the list's field and its members
// (no field for an instrument that keeps no such list).
struct Listed {
    // Written as type and field, for messages; empty means that the instrument has no list, which
    // differs from a list with no members.
    std::string field;
    std::set<const engine::Component*> targets;
};

// Targets() gives a null list for an instrument without one, and the result then keeps its empty
// field. The members go into a set, so order and repeats in the content make no difference when
// two lists are compared.
Listed TargetListOf(const InstrumentsController& instrument) {
    Listed list;
    if (InstrumentsController::ListedTargets own = instrument.Targets(); own.list) {
        list.field = std::string(instrument.componentType().name) + "." + own.field;
        for (const engine::Component* target : own.list->Components()) list.targets.insert(target);
    }
    return list;
}

// The targets' names in alphabetical order, so that a message reads the same every run.
std::string Names(const std::set<const engine::Component*>& targets) {
    // Sorted by name because the incoming set is ordered by address, which changes between runs.
    // Objects that share a name appear once, and a null target shows as "(none)".
    std::set<std::string> sorted;
    for (const engine::Component* target : targets) sorted.insert(target ? target->gameObject().name : "(none)");
    std::string names;
    for (const std::string& name : sorted) names += (names.empty() ? "" : ", ") + name;
    return names.empty() ? "nothing" : names;
}

// An instrument lights the teeth among its targets unless its `_listSickTooth` names others: one
// that names the same teeth (in any order, as they all blink at once) can go.
void CheckSickTeethOverride(const InstrumentsController& instrument, const std::string& at, std::vector<std::string>& warnings) {
    // Without an override there is nothing to compare.
    if (!instrument._listSickTooth) return;
    // Both lists become sets of the same pointer type, so they can be compared without regard to
    // order or repeats.
    auto asSet = [](const std::vector<ToothController*>& teeth) { return std::set<const engine::Component*>(teeth.begin(), teeth.end()); };
    std::set<const engine::Component*> named = asSet(instrument.SickTeeth());
    // A difference means that the override does change which teeth light up, so it stays without a
    // warning.
    if (named != asSet(instrument.TeethAmongTargets())) return;
    // The field is null for an instrument that keeps no list; the message then says that it treats
    // no teeth.
    const char* field = instrument.Targets().field;
    std::string type(instrument.componentType().name);
    warnings.push_back(at + ": warning: " + type + "._listSickTooth: names " + Names(named) + ", the teeth the instrument lights without it (" +
                       (field ? "those among " + type + "." + field : std::string("it treats no teeth")) + "): the override can go");
}

// Instruments of a stage that work the same kind of target in turn (the cream then the grinder on
// broken teeth; the drill, cement and light on decayed ones) each finish on their own list, and a
// target one leaves out the next waits on for ever: their lists hold the same targets.
void CheckSharedTargets(const BigStep& stage, const std::function<std::string(const engine::Component&)>& at,
                        std::vector<std::string>& errors) {
    // Holds the first instrument met for each kind of target, with its list. Later ones are
    // compared with that first one and not with their neighbour: for lists {a, b}, {a}, {a, b}
    // only the second is reported.
    std::vector<std::pair<const InstrumentsController*, Listed>> firstOfKind;
    for (const auto& step : stage.SmallStep) {
        const InstrumentsController* instrument = step.get();
        if (!instrument) continue;
        Listed list = TargetListOf(*instrument);
        // An instrument without a list has nothing to compare and must not become the first of its
        // kind, or later lists would be measured against an empty one.
        if (list.field.empty()) continue;
        Target kind = instrument->WorksOn();
        // Two kinds are the same when both the tag and the tooth kind agree, so instruments for
        // broken teeth and for decayed teeth are kept apart though both look for teeth. The
        // string_view makes == compare the tags' text; two plain char pointers would be compared
        // by address.
        auto first = std::find_if(firstOfKind.begin(), firstOfKind.end(), [&](const auto& seen) {
            Target other = seen.first->WorksOn();
            return std::string_view(kind.tag) == other.tag && kind.tooth == other.tooth;
        });
        if (first == firstOfKind.end()) firstOfKind.emplace_back(instrument, std::move(list));
        else if (list.targets != first->second.targets)
            errors.push_back(at(*instrument) + ": " + list.field + ": lists " + Names(list.targets) + ", but the " +
                             Name(first->first->Type()) + " before it on the stage works " + Names(first->second.targets) +
                             ": instruments that work the same targets in turn list the same ones, or the stage waits for ever");
    }
}

// The things instruments look for by a tag: an object carrying one of these components is found
// only with its tag and a collider.
constexpr std::pair<const char*, const char*> kTaggedTargets[] = {
    {"ToothController", "Tooth"}, {"ToothHolePoint", "ToothHolePoint"}, {"Food", "Food"},
    {"Bacteria", "Bacteria"},     {"Trash", "Trash"},                   {"Water", "Water"},
};

// Goes over each component of each object below the top, inactive ones included, and compares it
// with the whole table. An object that carries two of the listed types is checked for both tags,
// and so can satisfy only one.
void CheckTargetTags(const engine::GameObject& top, const std::string& file, std::vector<std::string>& errors) {
    for (engine::Transform* t : top.GetComponentsInChildren<engine::Transform>(true))
        for (const auto& c : t->gameObject().components())
            for (auto [type, tag] : kTaggedTargets) {
                // The types are looked up by name in the registry, and a name that is not
                // registered is skipped. IsA also accepts types derived from the listed one, so
                // they need the same tag.
                const engine::ComponentType* target = engine::ComponentRegistry::Get().Find(type);
                if (!target || !c->componentType().IsA(*target)) continue;
                // A wrong tag and a missing collider share one message, which gives the tag found
                // and mentions the collider only if it is absent.
                if (!t->gameObject().CompareTag(tag) || !HasCollider(t->gameObject()))
                    errors.push_back(file + ": " + PathBelow(top.transform(), *t) + ": a " + type + " is found by the tag \"" + tag +
                                     "\" and a collider; this one has the tag \"" + t->gameObject().tag + "\"" +
                                     (HasCollider(t->gameObject()) ? "" : " and no collider"));
            }
}

// Each tooth as its kind needs it (and, in a patient with a braces stage, as its bracket needs it),
// and each implant with a socket of its own.
void CheckTeeth(const engine::GameObject& top, const std::string& file, bool braced, std::vector<std::string>& errors) {
    // Gives the file and the path below the patient's root, so that a message leads to the object.
    auto at = [&](const engine::Component& c) { return file + ": " + PathBelow(top.transform(), c.transform()); };
    // The tooth judges itself through ContentFault, where an empty text means no fault;
    // CheckPatient asks the same question when it looks for usable targets.
    for (ToothController* tooth : top.GetComponentsInChildren<ToothController>(true))
        if (std::string fault = tooth->ContentFault(); !fault.empty()) errors.push_back(at(*tooth) + ": " + fault);
    // A bracket's tooth turns straight once a wire joins it to a braced neighbour.
    for (ToothController* tooth : top.GetComponentsInChildren<ToothController>(true))
        if (braced && tooth->_isNeedBraces &&
            std::none_of(tooth->_listNearTooth.begin(), tooth->_listNearTooth.end(), [](const engine::Ref<ToothController>& near) {
                return near && near->_isNeedBraces;
            }))
            errors.push_back(at(*tooth) + ": ToothController._listNearTooth: a tooth that takes a bracket needs a neighbour that takes "
                                          "one too, or no wire ever straightens it");
    // Counts by index. Sockets are counted in full first, then each implant raises its own count
    // and is reported once that exceeds the sockets. With one socket 3 and two implants 3, the
    // first gives 1 > 1, which is fine, and the second 2 > 1, a fault. An index with no socket
    // reads as 0, so its first implant already fails, and that 0 also picks the message.
    std::map<int, int> sockets, implants;
    for (ToothHolePoint* hole : top.GetComponentsInChildren<ToothHolePoint>(true)) ++sockets[hole->GetIndex()];
    for (CeramicTooth* implant : top.GetComponentsInChildren<CeramicTooth>(true))
        if (++implants[implant->GetIndex()] > sockets[implant->GetIndex()])
            errors.push_back(at(*implant) + ": CeramicTooth._toothIndex: " + std::to_string(implant->GetIndex()) +
                             (sockets[implant->GetIndex()] ? " is another implant's socket too" : " names no ToothHolePoint of the patient"));
}

// Checks one patient prefab from its root down. The objects are used inside the callback only, and
// what leaves it is text in `errors` and `warnings`.
void CheckPatient(engine::World& world, const engine::Prefab& prefab, std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    engine::ContentLoader::CheckPrefab(world, prefab.path, errors, [&](const std::vector<engine::GameObject*>& roots) {
        engine::GameObject& top = *roots.front();
        Character* patient = top.GetComponent<Character>();
        // The stages hang on the Character, so without it the remaining checks have nothing to
        // start from.
        if (!patient) {
            errors.push_back(prefab.file + ": (top): a patient's root needs a Character");
            return;
        }
        auto at = [&](const engine::Component& c) { return prefab.file + ": " + PathBelow(top.transform(), c.transform()); };
        CheckTargetTags(top, prefab.file, errors);
        // Collected over the patient's instruments before CheckTeeth runs, because one BRACES
        // instrument anywhere decides how the teeth are judged.
        bool braced = false;
        for (InstrumentsController* instrument : top.GetComponentsInChildren<InstrumentsController>(true)) {
            braced = braced || instrument->Type() == InstrumentKind::BRACES;
            CheckSickTeethOverride(*instrument, at(*instrument), warnings);
        }
        CheckTeeth(top, prefab.file, braced, errors);
        // Whether the patient holds something an instrument of `kind` can work on (named `name`
        // when the instrument tells its targets apart by their names).
        auto hasTarget = [&](const Target& target, const char* name) {
            // Searches the whole patient and not just the stage, inactive objects included, since
            // a target may be hidden until its turn.
            for (engine::Transform* t : top.GetComponentsInChildren<engine::Transform>(true)) {
                engine::GameObject& obj = t->gameObject();
                // A null `name` accepts any object with the right tag and a collider.
                if (!obj.CompareTag(target.tag) || !HasCollider(obj) || (name && obj.name != name)) continue;
                auto* tooth = obj.GetComponent<ToothController>();
                // A target without a tooth kind is met by the tag and collider alone. With one,
                // the object has to be a tooth of that kind and free of content faults, so a
                // broken set-up does not pass as something to work on.
                if (!target.tooth || (tooth && tooth->ToothType() == *target.tooth && tooth->ContentFault().empty())) return true;
            }
            return false;
        };
        if (patient->_listBigStep.empty()) errors.push_back(prefab.file + ": Character._listBigStep: a patient needs a stage");
        // Null stages and null instruments are reported and skipped one at a time, so one bad
        // entry does not hide the faults of the others.
        for (size_t i = 0; i < patient->_listBigStep.size(); ++i) {
            std::string stageAt = prefab.file + ": Character._listBigStep[" + std::to_string(i) + "]";
            BigStep* stage = patient->_listBigStep[i].get();
            if (!stage) {
                errors.push_back(stageAt + ": names no stage");
                continue;
            }
            if (stage->SmallStep.empty()) errors.push_back(stageAt + ": the stage has no instrument in its SmallStep");
            CheckStageFlags(*patient, *stage, stageAt, errors);
            // Given `at` so that its messages name objects by their path in the patient, while
            // CheckStageFlags names them from the stage.
            CheckSharedTargets(*stage, at, errors);
            for (size_t k = 0; k < stage->SmallStep.size(); ++k) {
                InstrumentsController* instrument = stage->SmallStep[k].get();
                if (!instrument) {
                    errors.push_back(stageAt + ".SmallStep[" + std::to_string(k) + "]: names no instrument");
                    continue;
                }
                CheckSensor(*instrument, at(*instrument), errors);
                // The target is kept from the condition for the message, which names the tooth
                // kind if there is one and otherwise just "something" with the tag.
                if (Target target = instrument->WorksOn(); !hasTarget(target, nullptr)) {
                    errors.push_back(at(*instrument) + ": a " + Name(instrument->Type()) + " works on " +
                                     (target.tooth ? "a " + Name(*target.tooth) + " tooth" : "something") + " tagged \"" +
                                     target.tag + "\" with a collider, and the patient has none");
                }
                // The check above is content with any one object of the right tag, so a patient
                // with just the start mark would pass it. Here each mark is looked for by its
                // name, and each that is absent gets its own message.
                if (instrument->Type() == InstrumentKind::KNIFE)
                    for (const char* mark : {Knife::kStartMark, Knife::kEndMark})
                        if (!hasTarget(instrument->WorksOn(), mark))
                            errors.push_back(at(*instrument) + ": the KNIFE cuts from " + Knife::kStartMark + " to " + Knife::kEndMark +
                                             ", and the patient has no " + mark + " tagged \"IncisionSensor\" with a collider");
                // The cast gives access to _toothSurgery, which the base type does not offer; it
                // is null for other instruments.
                if (auto* knife = dynamic_cast<Knife*>(instrument)) {
                    // The cut, hidden until the first stroke, is shown only through _incision; the spray works on it.
                    ToothSurgery* surgery = knife->_toothSurgery.get();
                    // Either link may be empty, so each is tested before it is followed. A null
                    // `cut` then stands for both cases.
                    engine::SpriteRenderer* cut = surgery ? surgery->_incision.get() : nullptr;
                    // The message points to where the chain breaks: at the knife's _toothSurgery
                    // when there is no surgery, otherwise at the surgery's _incision.
                    if (!cut || !cut->gameObject().CompareTag("Incision") || !HasCollider(cut->gameObject()))
                        errors.push_back((surgery ? at(*surgery) + ": ToothSurgery._incision" : at(*instrument) + ": Knife._toothSurgery") +
                                         ": the KNIFE's cut is shown only through ToothSurgery._incision: it needs the cut, tagged "
                                         "\"Incision\" with a collider, for the MEDICAL_SPRAY to work on");
                }
            }
        }
    });
}

// A list the game reads by an enumeration's members needs one entry for each.
template <class E, class T>
void CheckListPerMember(const std::vector<T>& list, const std::string& at, std::vector<std::string>& errors) {
    // The count comes from the enumeration's table of names, so a new member there changes the
    // demand without an edit here. The message casts 0 and the count less one back to members,
    // which relies on values that run from 0 without gaps. Only the length is checked; empty
    // entries are left to the caller.
    constexpr size_t kMembers = engine::EnumNames<E>::kNames.size();
    if (list.size() != kMembers)
        errors.push_back(at + ": lists " + std::to_string(list.size()) + ", the game reads " + std::to_string(kMembers) + " (one per " +
                         Name(static_cast<E>(0)) + " to " + Name(static_cast<E>(kMembers - 1)) + ")");
}

// The home card shows each patient: its figure, the place of its tooth bubble and the bubble's tint.
void CheckCards(engine::World& world, const engine::Prefab& card, const std::vector<const engine::Prefab*>& patients,
                std::vector<std::string>& errors) {
    // The three lists on the card are read by the patient's position in DataCenter, so patient 2
    // needs entry 2 in each. Entries beyond the last patient are not reported.
    engine::ContentLoader::CheckPrefab(world, card.path, errors, [&](const std::vector<engine::GameObject*>& roots) {
        CharacterUI* ui = roots.front()->GetComponent<CharacterUI>();
        if (!ui) {
            errors.push_back(card.file + ": (top): the patient card needs a CharacterUI");
            return;
        }
        for (size_t i = 0; i < patients.size(); ++i) {
            // An empty patient slot still takes up a position, so it is checked too, but its path
            // is left out of the message.
            std::string whose = " for patient " + std::to_string(i) + (patients[i] ? " (" + patients[i]->path + ")" : "");
            // The figure has to be present as well as listed; for the bubble's place and colour it
            // is enough that the list is long enough.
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

// The scenes are checked in the order the game needs them, and most of the work happens in the
// game scene's callback, where the patients and the card are known. Prefabs are checked from
// inside that callback, while the scene's own objects are still in use.
void CheckGameRules(engine::World& world, std::vector<std::string>& errors, std::vector<std::string>* warnings) {
    // Takes the warnings when the caller passes null, so the checks below can write to `notes`
    // without testing for it.
    std::vector<std::string> unread;
    std::vector<std::string>& notes = warnings ? *warnings : unread;
    const std::vector<std::string>& scenes = engine::ProjectSettings::Get().scenes;
    // Looks only at the entries before this one, so the first mention is never reported: in "a",
    // "b", "a" it is scenes[2] that gets the message.
    for (size_t i = 0; i < scenes.size(); ++i)
        if (std::find(scenes.begin(), scenes.begin() + static_cast<long>(i), scenes[i]) != scenes.begin() + static_cast<long>(i))
            errors.push_back("project.json: scenes[" + std::to_string(i) + "]: \"" + scenes[i] + "\" is listed twice");
    // Both indexes are used below, so a list with fewer than two scenes ends the check here.
    if (scenes.size() <= kGameScene) {
        errors.push_back("project.json: scenes: the game needs the start-up scene and the game scene, in that order");
        return;
    }
    // The component itself is not needed here; the call is made for the message it adds when there
    // is not exactly one.
    engine::ContentLoader::CheckScene(world, scenes[kStartupScene], errors, [&](const std::vector<engine::GameObject*>& roots) {
        One<GameManager>(roots, scenes[kStartupScene] + ".json", "it loads the game scene", errors);
    });
    const std::string gameFile = scenes[kGameScene] + ".json";
    engine::ContentLoader::CheckScene(world, scenes[kGameScene], errors, [&](const std::vector<engine::GameObject*>& roots) {
        // Kept for the card check at the end. A null here does not stop the checks in between,
        // which do not depend on it.
        SceneController* scene = One<SceneController>(roots, gameFile, "it runs the treatment", errors);
        One<UIManager>(roots, gameFile, "it shows the loading and home screens", errors);
        One<GameLaunch>(roots, gameFile, "it starts a patient or the bot from the command line", errors);
        if (AudioManager* audio = One<AudioManager>(roots, gameFile, "it plays the game's sounds", errors))
            CheckListPerMember<Configs::SOUND_INDEX>(audio->_listSound, gameFile + ": AudioManager._listSound", errors);
        DataCenter* data = One<DataCenter>(roots, gameFile, "it holds the patients", errors);
        // The brackets, patients and cards below are all read from DataCenter.
        if (!data) return;
        CheckListPerMember<Configs::BRACES_TYPE>(data->_listBracesPrefabs, gameFile + ": DataCenter._listBracesPrefabs", errors);
        for (const engine::Prefab* bracket : data->_listBracesPrefabs)
            if (bracket)
                engine::ContentLoader::CheckPrefab(world, bracket->path, errors, [&](const std::vector<engine::GameObject*>& made) {
                    // A bracket without an InstrumentsController at its root is passed over; one
                    // that has it needs a working sensor like the instruments of a patient.
                    if (auto* instrument = made.front()->GetComponent<InstrumentsController>())
                        CheckSensor(*instrument, bracket->file + ": (top)", errors);
                });
        const auto& patients = data->GetCharacter();
        // Too few patients is reported, yet those that are listed are still checked below.
        if (patients.size() < 2)
            errors.push_back(gameFile + ": DataCenter._listCharacters: lists " + std::to_string(patients.size()) +
                             " patients, the game needs at least 2 (the first visit offers the first two)");
        // Shared by the calls in the loop, which is how a name can be compared with those of
        // earlier patients.
        std::vector<std::string> names;
        for (size_t i = 0; i < patients.size(); ++i)
            if (!patients[i]) errors.push_back(gameFile + ": DataCenter._listCharacters[" + std::to_string(i) + "]: names no patient");
            else {
                CheckPatientName(*patients[i], names, errors);
                CheckPatient(world, *patients[i], errors, notes);
            }
        // Left out when the scene has no single SceneController or that one names no card prefab.
        if (scene && scene->_charUIPrf) CheckCards(world, *scene->_charUIPrf, patients, errors);
    });
}

}  // namespace tools
