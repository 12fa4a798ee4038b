// Rules of the procedures on the mouth (germs and water, debris, the two machines), played on the
// real patients with the pointer, as a child would.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "engine/platform/Input.h"
#include "game/mouth/debris/DentalFloss.h"
#include "game/mouth/debris/Food.h"
#include "game/mouth/debris/Trash.h"
#include "game/mouth/debris/Tweezers.h"
#include "game/mouth/rinse/Bacteria.h"
#include "game/mouth/rinse/Water.h"
#include "game/mouth/rinse/WaterExtraction.h"
#include "game/mouth/rinse/WaterSpray.h"
#include "game/mouth/sprayer/SprayerMachine.h"
#include "game/mouth/xray/XRayFilm.h"
#include "game/mouth/xray/XRayMachine.h"
#include "game/procedure/ToothController.h"
#include "game/treatment/TrashTray.h"

using engine::Vec3;
using TYPE = Configs::INSTRUMENT_TYPE;

namespace {
struct MouthProceduresTest : TreatmentWorld {
    template <class T>
    T* SkipTo(int patientIndex, TYPE kind) {
        StartAtInstrument(patientIndex, kind);
        return dynamic_cast<T*>(patient->CurrentInstrument());
    }
    engine::Input& Pointer() { return engine::Input::Get(); }
    void Take(InstrumentsController* instrument) {
        at = instrument->transform().position();
        Pointer().Press(Screen(at));
        world->Step(kFrame);
        ASSERT_EQ(scene->GetPickingInstrument(), instrument);
    }
    // Drags the held instrument to `to` at a child's pace, then stays there.
    void DragTo(Vec3 to) {
        for (int frame = 0; frame < 120 && Vec3::Distance(at, to) > 1e-4f; ++frame) {
            Vec3 way = to - at;
            float step = 0.15f;
            at = way.Length() <= step ? to : at + way * (step / way.Length());
            Pointer().Move(Screen(at));
            world->Step(kFrame);
        }
    }
    void LetGo() {
        Pointer().Release(Screen(at));
        world->Step(kFrame);
    }
    // Times the clip was started (a stop of the instrument's loop is logged too).
    int Starts(const std::string& clip) {
        int n = 0;
        for (const auto& e : world->System<engine::AudioSystem>().Log()) n += e.clip == clip && e.kind != engine::AudioEvent::Kind::Stop;
        return n;
    }
    Vec3 at;
};
}  // namespace

TEST_F(MouthProceduresTest, GermsHideUntilTheWaterSprayIsOfferedThenPatrolTheMouth) {
    StartPatient(0);
    engine::Transform* germs = patient->_bacterias.get();
    ASSERT_GT(germs->childCount(), 0);
    auto* germ = germs->GetChild(0)->gameObject().GetComponent<Bacteria>();
    Vec3 start = germ->transform().position();
    Seconds(1);
    EXPECT_FALSE(germ->_anim->gameObject().activeSelf());
    EXPECT_EQ(germ->transform().position(), start);
    StartAtInstrument(0, TYPE::WATER_SPRAY);
    germ = patient->_bacterias->GetChild(0)->gameObject().GetComponent<Bacteria>();
    EXPECT_TRUE(germ->_anim->gameObject().activeSelf());
    EXPECT_FALSE(germ->_deathAnim->gameObject().activeSelf());
    Vec3 before = germ->transform().position();
    Seconds(0.5);
    EXPECT_GT(Vec3::Distance(germ->transform().position(), before), 0.05f);
}

TEST_F(MouthProceduresTest, AGermDiesOnlyAfterItsHealthWorthOfJetAndOneOutsideTheJetLivesOn) {
    const struct {
        int health;
        double underJet;
        bool dies;
    } cases[] = {{30, 0.2, false}, {30, 0.3, true}, {60, 0.45, false}, {60, 0.55, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " health, " + std::to_string(c.underJet) + " s");
        auto* spray = SkipTo<WaterSpray>(0, TYPE::WATER_SPRAY);
        ASSERT_NE(spray, nullptr);
        const size_t germs = spray->_listBacteria.size();
        ASSERT_GE(germs, 2u);
        Bacteria* germ = spray->_listBacteria.back().get();
        Bacteria* other = spray->_listBacteria.front().get();
        germ->_health = c.health;
        Take(spray);
        DragTo(germ->transform().position() + Vec3{0, 1.2f, 0});  // just above it, out of the jet
        // Onto the germ, then follow it as it patrols.
        for (double t = 0; t < c.underJet; t += kFrame) {
            at = germ->transform().position();
            Pointer().Move(Screen(at));
            world->Step(kFrame);
        }
        DragTo(at + Vec3{0, 1.2f, 0});
        Seconds(0.6);
        EXPECT_EQ(germ->IsDeath(), c.dies);
        EXPECT_FALSE(other->IsDeath());
        EXPECT_EQ(spray->_listBacteria.size(), c.dies ? germs - 1 : germs);
        EXPECT_NEAR(Bar()->percent(), c.dies ? 1.0f / static_cast<float>(germs) : 0, 1e-4);
        LetGo();
    }
}

TEST_F(MouthProceduresTest, TheMouthFillsWhileTheSprayIsOverItAndDrainsToAThinLayer) {
    auto* spray = SkipTo<WaterSpray>(0, TYPE::WATER_SPRAY);
    Water* water = spray->_waterMouth.get();
    EXPECT_FLOAT_EQ(water->Level(), 0);
    Take(spray);
    Vec3 mouth = water->transform().position() + Vec3{0, 1.6f, 0};  // above the germs' paths, inside the mouth
    DragTo(mouth);
    Seconds(1.0);
    float rising = water->Level();
    EXPECT_GT(rising, 0.2f);
    EXPECT_LT(rising, 1.0f);
    Seconds(4.0);
    EXPECT_TRUE(water->GetFullWater());
    EXPECT_FLOAT_EQ(water->Level(), 1);
    LetGo();
    Seconds(1.0);

    // The germs were not all washed away: the spray goes back, the suction tube is not offered.
    EXPECT_EQ(patient->CurrentInstrument(), spray);
    for (auto& germ : std::vector(spray->_listBacteria.Targets())) spray->HandleBacteria(germ.get());
    patient->DoneSmallStep();
    Seconds(2);
    auto* tube = dynamic_cast<WaterExtraction*>(patient->CurrentInstrument());
    ASSERT_NE(tube, nullptr);
    Take(tube);
    DragTo(water->transform().position());
    Seconds(0.5);
    EXPECT_LT(water->Level(), 0.9f);
    EXPECT_FALSE(tube->IsComplete());
    Seconds(1.0);
    EXPECT_TRUE(tube->IsComplete());
    EXPECT_NEAR(water->Level(), 0.1f, 1e-4);
    EXPECT_FLOAT_EQ(water->_parent->localScale().x, 0.7f);
    EXPECT_FALSE(water->_anim->gameObject().activeSelf());
    int stagesDone = Plays("sounds/win");
    LetGo();
    Seconds(0.6);
    EXPECT_EQ(Plays("sounds/win"), stagesDone + 1);  // drained and let go: the rinse is over
}

TEST_F(MouthProceduresTest, DrainingAShallowMouthFinishesAtTheFirstTick) {
    const float levels[] = {0.14f, 0.12f};
    for (float level : levels) {
        SCOPED_TRACE(level);
        auto* tube = SkipTo<WaterExtraction>(0, TYPE::WATER_EXTRACTION);
        Water* water = tube->_waterMouth.get();
        water->_parent->SetLocalScale({1, level, 1});
        Vec3 beside = water->transform().position() + Vec3{2.2f, 0, 0};
        Take(tube);
        DragTo(beside);
        at = water->transform().position();
        Pointer().Move(Screen(at));
        world->Step(kFrame);
        EXPECT_FALSE(tube->IsComplete());
        Seconds(0.1);  // the touch is seen the frame after the move, the tick 0.05 s later
        EXPECT_TRUE(tube->IsComplete());
        EXPECT_FLOAT_EQ(water->_parent->localScale().x, 0.7f);
        int drains = Starts("sounds/drain_machine");
        DragTo(beside);
        DragTo(water->transform().position());  // touching the drained water again: no suction
        EXPECT_EQ(Starts("sounds/drain_machine"), drains);
        LetGo();
    }
}

TEST_F(MouthProceduresTest, TheTweezersHoldOnePieceAtATimeAndLetItGoOnlyIntoTheTrashTray) {
    auto* tweezers = SkipTo<Tweezers>(0, TYPE::TWEEZERS);
    ASSERT_EQ(tweezers->_listTrash.size(), 3u);
    Trash* first = tweezers->_listTrash[0].get();
    Trash* second = tweezers->_listTrash[1].get();
    TrashTray* bin = scene->_trashTray.get();
    Vec3 firstSpot = first->transform().position();

    Take(tweezers);
    DragTo(bin->transform().position());  // empty tweezers at the bin: nothing
    EXPECT_EQ(tweezers->GetCurrentTrash(), nullptr);
    DragTo(firstSpot);
    ASSERT_EQ(tweezers->GetCurrentTrash(), &first->transform());
    EXPECT_EQ(first->transform().parent(), &tweezers->transform());
    EXPECT_FLOAT_EQ(tweezers->_upperPart->localEulerAngles().z, 0);  // the jaw closed on it
    EXPECT_EQ(Plays("sounds/tweezers_take_trash"), 1);
    DragTo(second->transform().position());  // a second piece while one is held: nothing
    EXPECT_EQ(tweezers->GetCurrentTrash(), &first->transform());
    EXPECT_EQ(second->transform().parent()->gameObject().name, "Debris");

    LetGo();  // let go in the mouth: the piece stays in the tweezers and goes back to the tray with them
    Seconds(0.5);
    EXPECT_EQ(tweezers->GetCurrentTrash(), &first->transform());
    EXPECT_EQ(tweezers->_listTrash.size(), 3u);
    EXPECT_FLOAT_EQ(Bar()->percent(), 0);

    Take(tweezers);
    Seconds(0.7);  // the bin has slid in
    DragTo(bin->transform().position());
    EXPECT_EQ(tweezers->GetCurrentTrash(), nullptr);
    EXPECT_EQ(first->transform().parent(), &bin->transform());
    EXPECT_EQ(tweezers->_listTrash.size(), 2u);
    EXPECT_NEAR(tweezers->_upperPart->localEulerAngles().z, -8.5f, 1e-4);
    Seconds(0.6);
    EXPECT_NEAR(Bar()->percent(), 1 / 3.0f, 1e-4);
    Seconds(0.6);  // the piece has landed and nothing else is held: the bin slides out with it
    Seconds(0.5);
    EXPECT_EQ(bin->transform().childCount(), 0);
    LetGo();
}

TEST_F(MouthProceduresTest, TheFlossFlicksEachBitOfFoodOutOnceEvenWhenTouchedAgainWhileItJumps) {
    auto* floss = SkipTo<DentalFloss>(0, TYPE::DENTAL_FLOSS);
    ASSERT_EQ(floss->_listFood.size(), 2u);
    Food* food = floss->_listFood.back().get();
    Vec3 spot = food->transform().position();
    Take(floss);
    DragTo(spot);
    EXPECT_EQ(floss->_listFood.size(), 1u);
    DragTo(spot + Vec3{0.7f, 0, 0});  // off and on again before the bit has left
    DragTo(spot);
    EXPECT_EQ(Plays("sounds/dental_floss_take_food"), 1);
    Seconds(0.4);
    EXPECT_NEAR(Bar()->percent(), 0.5f, 1e-4);
    EXPECT_FALSE(food->_img->activeSelf());
    ASSERT_EQ(food->transform().childCount(), 2);  // the picture and its burst
    Seconds(0.8);
    EXPECT_EQ(food->transform().childCount(), 1);
    LetGo();
}

TEST_F(MouthProceduresTest, TheScannerLeavesTheHandAtItsSpotScansAndEndsItsStepByItself) {
    auto* scanner = SkipTo<XRayMachine>(1, TYPE::XRAY);
    ASSERT_NE(scanner, nullptr);
    Take(scanner);
    DragTo(scanner->_target->position() + Vec3{1.5f, 0, 0});
    EXPECT_EQ(scene->GetPickingInstrument(), scanner);
    // The arrow points at the spot wherever the scanner is.
    Vec3 toSpot = scanner->_target->position() - scanner->_pointer->position();
    float arrow = scanner->_pointer->eulerAngles().z * 3.14159265f / 180;
    EXPECT_NEAR(-std::sin(arrow), toSpot.x / toSpot.Length(), 1e-3);
    EXPECT_NEAR(std::cos(arrow), toSpot.y / toSpot.Length(), 1e-3);
    at = scanner->_target->position();
    Pointer().Move(Screen(at));
    world->Step(kFrame);
    EXPECT_FALSE(scanner->_isDone);
    world->Step(kFrame);  // the touch is seen the frame after the move
    EXPECT_TRUE(scanner->_isDone);
    EXPECT_EQ(scene->GetPickingInstrument(), nullptr);
    EXPECT_FALSE(scanner->_pointer->gameObject().activeSelf());
    EXPECT_EQ(Plays("sounds/scanner_detect"), 1);
    LetGo();
    // A tap on the scanner at work does not take it back to the tray.
    Vec3 working = scanner->transform().position();
    Pointer().Press(Screen(working));
    world->Step(kFrame);
    LetGo();
    Seconds(0.8);
    EXPECT_FLOAT_EQ(Bar()->percent(), 1);
    EXPECT_NEAR(scanner->transform().position().x, scanner->_target->position().x + 0.45f, 1e-3);
    EXPECT_EQ(patient->CurrentInstrument(), scanner);
    Seconds(4.2 - 0.8 - 3 * kFrame - 0.1);  // about 4.2 s from the touch to the end of the step
    EXPECT_EQ(patient->CurrentInstrument(), scanner);
    Seconds(0.2);
    EXPECT_NE(patient->CurrentInstrument(), scanner);
    EXPECT_FALSE(scanner->gameObject().activeSelf());
}

TEST_F(MouthProceduresTest, TheScannerShowsTheXRayUnderItThenTheWholeMouthAndTheTeethToTreatKeepARedMarkAfterItLeaves) {
    auto* scanner = SkipTo<XRayMachine>(1, TYPE::XRAY);
    ASSERT_NE(scanner, nullptr);
    Take(scanner);
    std::vector<std::pair<ToothController*, XRayFilm*>> teeth;
    for (engine::Transform* child : patient->_teeth->children())
        if (auto* tooth = child->gameObject().GetComponent<ToothController>())
            teeth.emplace_back(tooth, child->gameObject().GetComponentInChildren<XRayFilm>(true));
    ASSERT_EQ(teeth.size(), 12u);
    auto sick = [&](const ToothController* tooth) {
        const auto& kinds = scanner->_listMarkedType;
        return std::find(kinds.begin(), kinds.end(), tooth->ToothType()) != kinds.end();
    };
    int sickTeeth = 0;
    for (auto [tooth, film] : teeth) {
        ASSERT_NE(film, nullptr);
        EXPECT_FLOAT_EQ(film->exposure(), 0);
        sickTeeth += sick(tooth);
    }
    EXPECT_EQ(sickTeeth, 4);  // two decayed and two broken teeth

    // Held over the upper right corner, away from its spot: only the teeth there show.
    auto [corner, cornerFilm] = teeth.back();
    ASSERT_GT(corner->transform().position().x, 1);
    DragTo(corner->transform().position() - (scanner->_mask->transform().position() - scanner->transform().position()));
    ASSERT_FALSE(scanner->_isDone);
    int shown = 0;
    for (auto [tooth, film] : teeth) shown += film->exposure() > 0.5f;
    EXPECT_FLOAT_EQ(cornerFilm->exposure(), 1);
    EXPECT_LE(shown, 4);
    EXPECT_FLOAT_EQ(teeth.front().second->exposure(), 0);

    // At its spot the picture spreads over the whole mouth; the teeth to treat are marked.
    DragTo(scanner->_target->position());
    world->Step(kFrame);
    ASSERT_TRUE(scanner->_isDone);
    LetGo();
    Seconds(1.3);
    for (auto [tooth, film] : teeth) {
        EXPECT_FLOAT_EQ(film->exposure(), 1) << tooth->gameObject().name;
        EXPECT_EQ(film->isMarked(), sick(tooth)) << tooth->gameObject().name;
        EXPECT_EQ(film->_mark->gameObject().activeSelf(), sick(tooth)) << tooth->gameObject().name;
    }
    // The step ends about 4.2 s after the touch; the marks stay 4 s after the scanner leaves (at about 3.1 s).
    Seconds(3.0);
    EXPECT_NE(patient->CurrentInstrument(), scanner);
    for (auto [tooth, film] : teeth) {
        EXPECT_FLOAT_EQ(film->_listPicture[0]->color().a, 0) << tooth->gameObject().name;
        EXPECT_EQ(film->_mark->gameObject().activeSelf(), sick(tooth)) << tooth->gameObject().name;
    }
    Seconds(2.6);  // 6.9 s: the scanner left nearly 4 s ago
    for (auto [tooth, film] : teeth) {
        if (sick(tooth)) {
            EXPECT_FLOAT_EQ(film->_mark->color().a, 1) << tooth->gameObject().name;
        }
    }
    Seconds(1.1);  // 8.0 s: faded and gone
    for (auto [tooth, film] : teeth) EXPECT_FALSE(film->_mark->gameObject().activeSelf()) << tooth->gameObject().name;
}

TEST_F(MouthProceduresTest, TheSprayerParksOnlyWhenLetGoOverItsSpot) {
    const struct {
        bool leaveBeforeLettingGo;
        bool parks;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaveBeforeLettingGo ? "left its spot" : "over its spot");
        auto* machine = SkipTo<SprayerMachine>(3, TYPE::SPRAYER_MACHINE);
        ASSERT_NE(machine, nullptr);
        Seconds(1.2);  // slid in beside the mouth
        Vec3 beside = machine->transform().position();
        Take(machine);
        Vec3 spot = machine->_target->position();
        DragTo(spot);
        EXPECT_TRUE(machine->_isRightPos);
        if (c.leaveBeforeLettingGo) DragTo(spot + Vec3{0, 1.5f, 0});
        LetGo();
        EXPECT_EQ(machine->_isDone, c.parks);
        Seconds(0.4);
        if (c.parks) {
            EXPECT_NEAR(Vec3::Distance(machine->transform().position(), spot), 0, 1e-4);
            EXPECT_FALSE(machine->_sensor->activeSelf());
            EXPECT_EQ(machine->_anim->spriteRenderer()->sortingOrder(), 100);
            EXPECT_FLOAT_EQ(Bar()->percent(), 1);
            // The machine's step, the orange patient's last, ends a second after the release.
            int stagesDone = Plays("sounds/win");
            Seconds(0.55);
            EXPECT_EQ(Plays("sounds/win"), stagesDone);
            Seconds(0.1);
            EXPECT_EQ(Plays("sounds/win"), stagesDone + 1);
            EXPECT_TRUE(machine->gameObject().activeInHierarchy());  // it keeps running in the mouth
        } else {
            EXPECT_NEAR(Vec3::Distance(machine->transform().position(), beside), 0, 1e-3);
            EXPECT_EQ(patient->CurrentInstrument(), machine);
        }
    }
}
