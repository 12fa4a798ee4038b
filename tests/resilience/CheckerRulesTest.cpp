// What the checker refuses because a child could not finish it: one change a level designer could
// make for each rule, on a copy of the shipped content, checked as --check-content checks it.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "tests/resilience/FuzzContent.h"
#include "tests/resilience/WriteBytes.h"
#include "tools/GameRules.h"

using nlohmann::json;

namespace {
// One row of the table: a shipped file, an edit made in place on its parsed JSON, and the text the
// checker must answer with.
struct RuleCase {
    const char* file;
    std::function<void(json&)> change;
    const char* says;  // the first problem holds this, naming the file and the path inside it
};

// Turns a path into a real JSON pointer. A plain string given to operator[] would be taken as one
// member name, slashes and all. Indices count from 0, as in the messages: /components/1/radius is
// reported as .components[1].radius. A double slash, as in /overrides//ToothController, steps
// through a member whose name is empty.
json::json_pointer Ptr(const char* pointer) { return json::json_pointer(pointer); }
}  // namespace

// Runs the table row by row: parse the file, apply the one edit, hand the new text to FuzzContent
// and look for the expected words in the problem it returns.
TEST(CheckerRulesTest, EachRuleRefusesContentThatCannotBeFinishedNamingTheFileAndThePath) {
    // The pointers and the names in the messages follow the shipped files as they stand, so
    // reordering children or components there means updating the rows here. Counts do too:
    // erase(36) takes the last of 37 sounds, hence "lists 36, the game reads 37". Given a number,
    // erase drops a list element and moves later ones down; given a name, it drops a member.
    const RuleCase cases[] = {
        {"prefabs/Teeth/BrokenUpper.json", [](json& j) { j[Ptr("/components/1/radius")] = 0; },
         "prefabs/Teeth/BrokenUpper.json: .components[1].radius: must be above 0 and at most 20"},
        {"prefabs/Mouth/MachineSpot.json", [](json& j) { j[Ptr("/components/0/radius")] = 1e30; },
         "prefabs/Mouth/MachineSpot.json: .components[0].radius: must be above 0 and at most 20"},
        {"prefabs/Instruments/GrindingMachine.json", [](json& j) { j[Ptr("/components/1/size/1")] = -4.57; },
         "prefabs/Instruments/GrindingMachine.json: .components[1].size: must be above 0 and at most 20 on each axis"},
        {"prefabs/Instruments/GrindingMachine.json", [](json& j) { j[Ptr("/components/1/offset/0")] = 1e9; },
         "prefabs/Instruments/GrindingMachine.json: .components[1].offset: must be within 20 of the object"},
        {"prefabs/Mouth/Trash.json", [](json& j) {
             // A reference, so that the erase below changes the document itself and not a copy of
             // the list.
             json& points = j[Ptr("/components/1/points")];
             // Keeps points 0 and 1 only: two points, one short of the smallest polygon the rule
             // takes.
             points.erase(points.begin() + 2, points.end());
         },
         "prefabs/Mouth/Trash.json: .components[1].points: must be 3 to 8 points"},
        {"prefabs/Instruments/Needle.json", [](json& j) { j[Ptr("/children/1/components")].erase(1); },
         "Steps/SurgeryStage/Needle: an instrument needs a sensor"},
        {"prefabs/Instruments/Needle.json", [](json& j) { j[Ptr("/children/1")].erase("tag"); },
         "Steps/SurgeryStage/Needle: an instrument needs a sensor"},
        {"prefabs/Teeth/BrokenUpper.json", [](json& j) { j[Ptr("/components/2")].erase("_type"); },
         ": _type is NORMAL, but a BrokenTooth is treated only as BROKEN"},
        {"prefabs/Teeth/BrokenUpper.json", [](json& j) { j[Ptr("/components/2")].erase("_brokenLayer"); },
         ": no _brokenLayer, the layer the grinder thins away"},
        {"prefabs/Mouth/FoodLeaf.json", [](json& j) { j["tag"] = "Leaf"; },
         ": a Food is found by the tag \"Food\" and a collider; this one has the tag \"Leaf\""},
        {"prefabs/Patients/Green.json", [](json& j) { j[Ptr("/children/7")].erase("prefab"); },
         "prefabs/Patients/Green.json: Steps/XRayStage/XRay: a XRAY works on something tagged \"RightMachinePos\" with a collider, "
         "and the patient has none"},
        {"prefabs/Patients/Yellow.json", [](json& j) { j[Ptr("/children/9/children")].erase(5); },
         "prefabs/Patients/Yellow.json: Steps/SurgeryStage/Knife: the KNIFE cuts from IncisionSensor0 to IncisionSensor1, and the "
         "patient has no IncisionSensor1"},
        {"prefabs/Patients/Yellow.json", [](json& j) { j[Ptr("/children/9/components/0/_incision")] = nullptr; },
         "prefabs/Patients/Yellow.json: GumCloseUp: ToothSurgery._incision: the KNIFE's cut is shown only through "
         "ToothSurgery._incision"},
        {"prefabs/Patients/Pink.json", [](json& j) { j[Ptr("/children/12/children/2/children/1/overrides//CeramicTooth/_toothIndex")] = 0; },
         "prefabs/Patients/Pink.json: Steps/ImplantStage/CeramicTooth: CeramicTooth._toothIndex: 0 is another implant's socket too"},
        {"prefabs/Patients/Orange.json", [](json& j) { j[Ptr("/children/5/children/8/overrides//ToothController")].erase("_listNearTooth"); },
         "prefabs/Patients/Orange.json: Teeth/Tooth_u2: ToothController._listNearTooth: a tooth that takes a bracket needs a neighbour"},
        {"prefabs/Patients/Green.json", [](json& j) { j[Ptr("/children/8/children/2/children/0/overrides//Cream/_listBrokenTooth")].erase(1); },
         "prefabs/Patients/Green.json: Steps/BrokenStage/GrindingMachine: GrindingMachine._listBrokenTooth: lists Tooth_l0, Tooth_u4, "
         "but the CREAM before it on the stage works Tooth_u4"},
        {"prefabs/Patients/Blue.json", [](json& j) { j[Ptr("/components/2/_listBigStep")] = json::array(); },
         "prefabs/Patients/Blue.json: Character._listBigStep: a patient needs a stage"},
        {"prefabs/Patients/Blue.json", [](json& j) { j[Ptr("/children/13/children/0/components/0/SmallStep")] = json::array(); },
         "prefabs/Patients/Blue.json: Character._listBigStep[0]: the stage has no instrument in its SmallStep"},
        {"prefabs/Patients/Blue.json", [](json& j) { j[Ptr("/children/13/children/0/children/0/position/1")] = 2147483647; },
         "prefabs/Patients/Blue.json: .children[13].children[0].children[0].position: must be at most 100 on each axis"},
        {"prefabs/Patients/Blue.json", [](json& j) { j[Ptr("/children/13/children/0/children/0/scale")] = 1e7; },
         "prefabs/Patients/Blue.json: .children[13].children[0].children[0].scale: must be at most 100 on each axis"},
        {"prefabs/Instruments/Cream.json", [](json& j) { j[Ptr("/components/2/_scaleOn")] = 0; },
         "prefabs/Instruments/Cream.json: .components[2]._scaleOn: must be above 0 and at most 10"},
        {"animations/gift_box.json", [](json& j) { j[Ptr("/animations/0/duration")] = 4294967296; },
         "animations/gift_box.json: animations[0].duration: must be more than 0 seconds and at most 60"},
        {"scenes/game.json", [](json& j) { j[Ptr("/objects/3/components/0/_listSound")].erase(36); },
         "scenes/game.json: AudioManager._listSound: lists 36, the game reads 37"},
        {"scenes/game.json", [](json& j) { j[Ptr("/objects/2/components/0/_listBracesPrefabs")].erase(2); },
         "scenes/game.json: DataCenter._listBracesPrefabs: lists 2, the game reads 3"},
    };
    FuzzContent content(DENTIST_CONTENT_DIR);
    // Without a usable copy of the content no row would mean anything, so the test stops here.
    ASSERT_EQ(content.error(), "");
    // Counts up by one per row, so each call to Try gets a seed of its own.
    int seed = 0;
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.says);
        // Parsed anew for each row so that edits do not pile up. GrindingMachine.json has two
        // rows, and the one for the offset must not still carry the negative size of the one
        // before.
        json j = json::parse(content.Text(c.file));
        c.change(j);
        FuzzContent::Outcome outcome = content.Try(c.file, j.dump(1), seed++);
        // A substring is enough, which lets some rows give only the end of a message. Content that
        // passes the checker fails here as well, because an empty problem holds none of the texts.
        EXPECT_NE(outcome.problem.find(c.says), std::string::npos) << outcome.problem;
    }
}

// The warning is due only when the list names exactly the teeth the instrument would light without
// it. Order does not matter, and a shorter or empty list is a choice of its own that passes
// silently.
TEST(CheckerRulesTest, ASickToothListThatNamesTheTeethAmongTheTargetsIsAWarningAndTheContentStillPasses) {
    const char* brush = "/children/13/children/0/children/0/overrides//ToothBrush";
    // The teeth stand in the message by object name and in a fixed order, although the case that
    // causes it lists them as t_l4, t_u1, t_l2, t_u3.
    const char* says = "prefabs/Patients/Blue.json: Steps/BrushStage/ToothBrush: warning: ToothBrush._listSickTooth: names Tooth_l2, "
                       "Tooth_l4, Tooth_u1, Tooth_u3, the teeth the instrument lights without it (those among ToothBrush._listDirtyTooth)";
    const struct {
        const char* name;
        // Null and an empty list are different cases: null leaves the shipped file without the
        // member, while json::array() writes a list with no teeth in it.
        json sickTeeth;  // null: left out, as shipped
        bool warned;
    } cases[] = {
        {"left out", nullptr, false},
        {"the same teeth in another order", json{"t_l4", "t_u1", "t_l2", "t_u3"}, true},
        {"one tooth fewer", json{"t_u1", "t_u3", "t_l2"}, false},
        {"no tooth at all", json::array(), false},
    };
    FuzzContent content(DENTIST_CONTENT_DIR);
    ASSERT_EQ(content.error(), "");
    // The shipped text is held in memory because the loop overwrites the file; each case starts
    // from it, and it is written back at the end.
    const std::string file = "prefabs/Patients/Blue.json", shipped = content.Text(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json j = json::parse(shipped);
        if (!c.sickTeeth.is_null()) j[Ptr(brush)]["_listSickTooth"] = c.sickTeeth;
        // Written straight into the copied content, since this test calls the rules itself to get
        // errors and warnings as separate lists.
        Write(content.root() / file, j.dump(1));
        // Resources is shared by the whole process, so it is cleared after the file changes;
        // otherwise the check could see the prefab loaded for the previous case.
        engine::Resources::Get().Clear();
        // Declared outside the block below, so the messages outlive the world they were gathered
        // in.
        std::vector<std::string> errors, warnings;
        {
            engine::World world;
            tools::CheckGameRules(world, errors, &warnings);
            world.Step(0);
        }
        // Holds for all four cases: the redundant list is reported as a warning and never as an
        // error.
        EXPECT_EQ(errors, std::vector<std::string>{});
        // Stops the test on a wrong count, so front() below is never called on an empty list.
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(warnings.front().find(says), std::string::npos) << warnings.front();
        }
    }
    // Puts the shipped text back and clears the cache again, so that the last case, the empty
    // list, does not linger in either.
    Write(content.root() / file, shipped);
    engine::Resources::Get().Clear();
}
