// What the child sees agrees with the rule: a tooth's dirt, tartar or crack thins with each tick of
// work and is fully gone exactly at the tick the tooth counts as treated, never earlier (a white
// tooth the guide hand still points at) and never later.
#include <functional>

#include "TreatmentWorld.h"
#include "game/teeth/broken/BrokenTooth.h"
#include "game/teeth/broken/GrindingMachine.h"
#include "game/teeth/brushing/DirtyTooth.h"
#include "game/teeth/brushing/ToothBrush.h"
#include "game/teeth/tartar/HardTooth.h"
#include "game/teeth/tartar/Tartar.h"

using TYPE = Configs::INSTRUMENT_TYPE;
using PATIENT = Configs::CHARACTER_NAME;

struct ToothLookTest : TreatmentWorld {};

TEST_F(ToothLookTest, AnOverlayIsFullyGoneExactlyAtTheTickTheToothCountsAsTreated) {
    struct Look {
        engine::SpriteRenderer* overlay;
        std::function<void()> tick;
        std::function<bool()> treated;
    };
    const struct {
        const char* name;
        PATIENT patient;
        TYPE kind;
        Look (*look)(InstrumentsController&);
    } rows[] = {
        {"dirt", PATIENT::BLUE, TYPE::TOOTH_BRUSH,
         [](InstrumentsController& i) {
             DirtyTooth* t = dynamic_cast<ToothBrush&>(i)._listDirtyTooth.back().get();
             return Look{t->_dirty.get(), [t] { t->GetBrushTooth(); }, [t] { return t->_isDone; }};
         }},
        {"tartar", PATIENT::BLUE, TYPE::TARTAR,
         [](InstrumentsController& i) {
             HardTooth* t = dynamic_cast<Tartar&>(i)._listHardTooth.back().get();
             return Look{t->_hard.get(), [t] { t->GetFixTooth(); }, [t] { return t->_isDone; }};
         }},
        {"a crack", PATIENT::GREEN, TYPE::GRINDING_MACHINE,
         [](InstrumentsController& i) {
             BrokenTooth* t = dynamic_cast<GrindingMachine&>(i)._listBrokenTooth.back().get();
             t->_isHasCream = true;
             return Look{t->_brokenLayer.get(), [t] { t->GetGrinding(); }, [t] { return t->_isDone; }};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        StartAtInstrument(static_cast<int>(row.patient), row.kind);
        Look look = row.look(*patient->CurrentInstrument());
        ASSERT_FLOAT_EQ(look.overlay->color().a, 1.0f) << "a full overlay";
        for (int tick = 1; tick <= 9; ++tick) {
            look.tick();
            EXPECT_FALSE(look.treated()) << "tick " << tick;
            EXPECT_GE(look.overlay->color().a, 0.3f) << "still plain to see after tick " << tick;
        }
        look.tick();
        EXPECT_TRUE(look.treated()) << "the tenth tick";
        EXPECT_EQ(look.overlay->color().a, 0.0f);
    }
}
