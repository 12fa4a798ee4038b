// An instrument works only while the child holds it: lifted over a half-treated tooth, it stops
// within one tick of its work, whatever it flies over on its way back.
#include <gtest/gtest.h>

#include <functional>

#include "TreatmentWorld.h"
#include "game/teeth/broken/BrokenTooth.h"
#include "game/teeth/broken/GrindingMachine.h"
#include "game/teeth/brushing/DirtyTooth.h"
#include "game/teeth/brushing/ToothBrush.h"
#include "game/teeth/decay/DecayTooth.h"
#include "game/teeth/decay/Drill.h"
#include "game/teeth/tartar/HardTooth.h"
#include "game/teeth/tartar/Tartar.h"

namespace {
using Kind = Configs::INSTRUMENT_TYPE;
using Patient = Configs::CHARACTER_NAME;

float Alpha(const engine::Ref<engine::SpriteRenderer>& layer) { return layer->color().a; }

// One instrument with its guard: where it works, how much of the tooth is left to treat, and how
// much one tick of its work takes away.
struct LiftCase {
    const char* name;
    Patient patient;
    Kind kind;
    double holdSeconds;  // on the tooth before the finger lifts: some ticks, not all
    std::function<ToothController*(InstrumentsController&)> tooth;
    std::function<float(ToothController&)> left;
    float perTick;
    std::function<void(ToothController&)> ready = [](ToothController&) {};  // what must come first
};

struct LiftedInstrumentTest : TreatmentWorld {};
}  // namespace

TEST_F(LiftedInstrumentTest, AnInstrumentLiftedOnAHalfTreatedToothStopsWithinOneTick) {
    const LiftCase cases[] = {
        {"tooth brush", Patient::BLUE, Kind::TOOTH_BRUSH, 0.45,
         [](InstrumentsController& i) { return dynamic_cast<ToothBrush&>(i)._listDirtyTooth.back().get(); },
         [](ToothController& t) { return Alpha(dynamic_cast<DirtyTooth&>(t)._dirty); }, 0.1f},
        {"tartar scraper", Patient::BLUE, Kind::TARTAR, 0.45,
         [](InstrumentsController& i) { return dynamic_cast<Tartar&>(i)._listHardTooth.back().get(); },
         [](ToothController& t) { return Alpha(dynamic_cast<HardTooth&>(t)._hard); }, 0.1f},
        {"drill", Patient::GREEN, Kind::DRILL, 0.22,
         [](InstrumentsController& i) { return dynamic_cast<Drill&>(i)._listDecayTooth.back().get(); },
         [](ToothController& t) { return static_cast<float>(dynamic_cast<DecayTooth&>(t)._percentDecay); }, 10.0f},
        {"grinder", Patient::GREEN, Kind::GRINDING_MACHINE, 0.65,
         [](InstrumentsController& i) { return dynamic_cast<GrindingMachine&>(i)._listBrokenTooth.back().get(); },
         [](ToothController& t) { return Alpha(dynamic_cast<BrokenTooth&>(t)._brokenLayer); }, 0.1f,
         [](ToothController& t) { dynamic_cast<BrokenTooth&>(t).ShowEffectCream(); }},  // it grinds creamed teeth
    };
    for (const LiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartAtInstrument(static_cast<int>(c.patient), c.kind);
        InstrumentsController* instrument = patient->CurrentInstrument();
        ToothController* tooth = c.tooth(*instrument);
        ASSERT_NE(tooth, nullptr);
        c.ready(*tooth);
        Seconds(1.0);
        float untouched = c.left(*tooth);
        Hold(*instrument, tooth->transform().position());
        Seconds(c.holdSeconds);
        float lifted = c.left(*tooth);
        ASSERT_LT(lifted, untouched) << "it did not work while held";
        ASSERT_GT(lifted, 0) << "the tooth is done already";
        Release();
        Seconds(1.5);  // flown back to the tray, over whatever lies between
        EXPECT_GE(c.left(*tooth), lifted - c.perTick * 1.01f) << "it went on working after the finger lifted";
        world.reset();
    }
}
