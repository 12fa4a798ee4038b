// Small children rub: they hold an instrument down and drag it back and forth across the teeth
// without lifting. Every instrument that works a target while held must then treat every target,
// whatever order the touches of neighbouring targets begin and end in.
#include <algorithm>
#include <functional>

#include "TreatmentWorld.h"
#include "game/mouth/rinse/Bacteria.h"
#include "game/mouth/rinse/WaterSpray.h"
#include "game/mouth/surgery/Needle.h"
#include "game/mouth/surgery/NeedlePoint.h"
#include "game/teeth/broken/BrokenTooth.h"
#include "game/teeth/broken/GrindingMachine.h"
#include "game/teeth/brushing/DirtyTooth.h"
#include "game/teeth/brushing/ToothBrush.h"
#include "game/teeth/decay/DecayTooth.h"
#include "game/teeth/decay/Drill.h"
#include "game/teeth/decay/UVLight.h"
#include "game/teeth/tartar/HardTooth.h"
#include "game/teeth/tartar/Tartar.h"
#include "game/treatment/BigStep.h"

using engine::Vec3;
using TYPE = Configs::INSTRUMENT_TYPE;
using PATIENT = Configs::CHARACTER_NAME;

namespace {
using Targets = std::vector<engine::Transform*>;
// Empty references are left out, so the result can be shorter than the list and its indexes need
// not match the list's.
template <class T>
Targets Listed(const std::vector<engine::Ref<T>>& list) {
    Targets targets;
    for (const auto& t : list)
        if (t) targets.push_back(&t->transform());
    return targets;
}
// Copies the places as they are now: a target that moves later is not followed, so callers ask
// again for moving ones.
std::vector<Vec3> Positions(const Targets& targets) {
    std::vector<Vec3> at;
    for (engine::Transform* t : targets) at.push_back(t->position());
    return at;
}
}  // namespace

struct RubbingTest : TreatmentWorld {};

// Each of the seven instruments is tried on each of the five paths, every pair in a treatment of
// its own. The instrument is picked up once and then glides until it reports completion or the
// passes run out.
TEST_F(RubbingTest, EveryInstrumentThatWorksWhileHeldTreatsEveryTargetWhenRubbedAcrossThemWithoutLifting) {
    struct Instrument {
        const char* name;
        PATIENT patient;
        TYPE kind;
        // Readies the targets as the stages before would have (cream on, decay drilled and filled).
        std::function<void(InstrumentsController&)> prepare;
        // Its targets still to treat (germs patrol: where they are now).
        Targets (*targets)(InstrumentsController&);
    };
    auto none = [](InstrumentsController&) {};
    const Instrument instruments[] = {
        {"brush", PATIENT::BLUE, TYPE::TOOTH_BRUSH, none,
         [](InstrumentsController& i) { return Listed(dynamic_cast<ToothBrush&>(i)._listDirtyTooth.Targets()); }},
        {"tartar scraper", PATIENT::BLUE, TYPE::TARTAR, none,
         [](InstrumentsController& i) { return Listed(dynamic_cast<Tartar&>(i)._listHardTooth.Targets()); }},
        {"water spray", PATIENT::BLUE, TYPE::WATER_SPRAY, none,
         [](InstrumentsController& i) { return Listed(dynamic_cast<WaterSpray&>(i)._listBacteria.Targets()); }},
        {"grinder", PATIENT::GREEN, TYPE::GRINDING_MACHINE,
         [](InstrumentsController& i) {
             // Sets the flag directly in place of playing the cream step, so the grinder finds
             // every tooth ready.
             for (auto& tooth : dynamic_cast<GrindingMachine&>(i)._listBrokenTooth) tooth->_isHasCream = true;
         },
         [](InstrumentsController& i) { return Listed(dynamic_cast<GrindingMachine&>(i)._listBrokenTooth.Targets()); }},
        {"drill", PATIENT::GREEN, TYPE::DRILL, none,
         [](InstrumentsController& i) { return Listed(dynamic_cast<Drill&>(i)._listDecayTooth.Targets()); }},
        {"curing light", PATIENT::GREEN, TYPE::UV_LIGHT,
         [](InstrumentsController& i) {
             // The curing light shares its stage with the drill, which has to stay the first small
             // step there: the pointer cast gives null for any other instrument, and DrillTooth is
             // handed the result.
             auto* drill = dynamic_cast<Drill*>(i.gameObject().GetComponentInParent<BigStep>()->SmallStep[0].get());
             // Drilling comes first and cement second, as in the treatment. The inner loop ends
             // only because DrillTooth brings the decay down to zero or below.
             for (auto& tooth : dynamic_cast<UVLight&>(i)._listDecayTooth) {
                 while (tooth->_percentDecay > 0) tooth->DrillTooth(drill);
                 tooth->GetCement();
             }
         },
         [](InstrumentsController& i) { return Listed(dynamic_cast<UVLight&>(i)._listDecayTooth.Targets()); }},
        {"needle", PATIENT::YELLOW, TYPE::NEEDLE, none,
         [](InstrumentsController& i) { return Listed(dynamic_cast<Needle&>(i)._listNeedlePoint.Targets()); }},
    };
    // `order` sorts the points of one pass in place, always in the forward direction; the loop
    // below reverses them for the way back.
    struct Path {
        const char* name;
        double secondsPerStretch;
        std::function<void(std::vector<Vec3>&)> order;
        bool sideBySide = false;  // the targets moved next to each other first, touching as they are left
    };
    const Path paths[] = {
        {"across neighbours side by side and back", 0.4,
         [](std::vector<Vec3>& at) { std::sort(at.begin(), at.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; }); }, true},
        {"along each row and back", 0.3,
         [](std::vector<Vec3>& at) {
             // Points whose heights differ by more than 0.3 count as separate rows, the upper one
             // first; within a row they go left to right. Heights 1.0 and 0.8 share a row, 1.0 and
             // 0.5 do not.
             std::sort(at.begin(), at.end(), [](Vec3 a, Vec3 b) { return std::abs(a.y - b.y) > 0.3f ? a.y > b.y : a.x < b.x; });
         }},
        {"along each row and back, slowly", 0.8,
         [](std::vector<Vec3>& at) {
             std::sort(at.begin(), at.end(), [](Vec3 a, Vec3 b) { return std::abs(a.y - b.y) > 0.3f ? a.y > b.y : a.x < b.x; });
         }},
        {"zig-zag between the rows", 0.4,
         [](std::vector<Vec3>& at) { std::sort(at.begin(), at.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; }); }},
        {"zig-zag between the rows, quickly", 0.12,
         [](std::vector<Vec3>& at) { std::sort(at.begin(), at.end(), [](Vec3 a, Vec3 b) { return a.x < b.x; }); }},
    };
    for (const Instrument& instrument : instruments)
        for (const Path& path : paths) {
            SCOPED_TRACE(std::string(instrument.name) + ", " + path.name);
            TearDown();
            StartAtInstrument(static_cast<int>(instrument.patient), instrument.kind);
            InstrumentsController& held = *patient->CurrentInstrument();
            // The targets are made ready while nothing is held yet, and before they are listed, so
            // the list shows what the instrument will really find.
            instrument.prepare(held);
            const Targets targets = instrument.targets(held);
            // The first target stays and the others line up to its right at its height, 0.6 units
            // apart: the third lands 1.2 units from the first. With no targets the loop does
            // nothing and the check below reports it.
            if (path.sideBySide)
                for (size_t i = 1; i < targets.size(); ++i) targets[i]->SetPosition(targets[0]->position() + Vec3{0.6f * static_cast<float>(i), 0, 0});
            // Read after the move above, so that the path runs over the new places.
            const std::vector<Vec3> first = Positions(targets);
            // Fewer than two targets would leave no neighbours to cross, and with none at all
            // `first.front()` would have nothing to return. A failure here ends the whole test,
            // not just this pair.
            ASSERT_GE(first.size(), 2u) << "targets to rub across";
            Hold(held, first.front());
            // Back and forth over all of them, treated ones too, the finger never lifting, for up to 30 s.
            bool forth = true;
            for (int pass = 0; pass < 60 && !held.IsComplete(); ++pass, forth = !forth) {
                // The starting places keep the path crossing treated targets; the present places
                // of those still untreated are added so that patrolling germs are met too. An
                // untreated target that stands still is listed twice and so can get a second
                // stretch of rubbing.
                std::vector<Vec3> at = first;
                for (Vec3 now : Positions(instrument.targets(held))) at.push_back(now);
                path.order(at);
                // Reversed only after sorting, since the present places were appended out of
                // order.
                if (!forth) std::reverse(at.begin(), at.end());
                // Each point costs one stretch, so four starting places and four targets left make
                // a pass of 3.2 s at 0.4 s each.
                for (Vec3 p : at) Glide({p}, path.secondsPerStretch);
            }
            EXPECT_TRUE(held.IsComplete()) << "targets left: " << instrument.targets(held).size();
            // Checked before the release: completing the work must not take the instrument out of
            // the child's hand while the finger is still down.
            EXPECT_EQ(scene->GetPickingInstrument(), &held) << "still held: the finger never lifted";
            Release();
        }
}
