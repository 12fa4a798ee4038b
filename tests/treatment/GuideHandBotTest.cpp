// The autoplay bot plays exactly the gesture the guide hand shows: it takes hold where the hand
// starts and passes every point the hand rests at, in order. Each instrument kind in the game is a
// row of the table; a procedure that brings a new kind adds its row.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "engine/platform/Input.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/mouth/surgery/ToothSurgery.h"
#include "game/procedure/InstrumentsController.h"
#include "game/teeth/broken/BrokenTooth.h"
#include "game/teeth/broken/GrindingMachine.h"
#include "game/teeth/decay/DecayTooth.h"
#include "game/teeth/decay/Drill.h"
#include "game/treatment/BigStep.h"
#include "game/procedure/HandGesture.h"
#include "game/treatment/ProgressBar.h"

using engine::Vec3;

namespace {
// Close enough for the instrument's sensor to touch what lies at the point: a machine scans, a
// pair of tweezers grabs, before the finger is right on it.
constexpr float kTouching = 0.5f;

struct GuideHandBotTest : TreatmentWorld {
    // The mouth as the stages skipped to reach `kind` would have left it: cream on the broken
    // teeth, the decayed ones drilled (and filled, for the light); the gum injected for the knife,
    // and cut open for the pads and the spray.
    void PrepareTargets(Configs::INSTRUMENT_TYPE kind) {
        using TYPE = Configs::INSTRUMENT_TYPE;
        BigStep* stage = patient->CurrentBigStep();
        if (kind == TYPE::KNIFE || kind == TYPE::COTTON || kind == TYPE::MEDICAL_SPRAY) {
            ToothSurgery* surgery = patient->_toothSurgery.get();
            surgery->Step1();
            if (kind != TYPE::KNIFE) {
                surgery->_knifeInstrument = nullptr;  // its stage is over: the cut must not end the next one
                surgery->Step2();
                surgery->Step3();
            }
        }
        if (kind == TYPE::GRINDING_MACHINE)
            for (auto& tooth : dynamic_cast<GrindingMachine*>(patient->CurrentInstrument())->_listBrokenTooth) tooth->_isHasCream = true;
        if (kind != TYPE::MEDICAL_CEMENT && kind != TYPE::UV_LIGHT) return;
        auto* drill = dynamic_cast<Drill*>(stage->SmallStep[0].get());
        std::vector<engine::Ref<DecayTooth>> teeth = drill->_listDecayTooth.Targets();  // drilling one out takes it off the list
        for (auto& tooth : teeth) {
            while (tooth->_percentDecay > 0) tooth->DrillTooth(drill);
            if (kind == TYPE::UV_LIGHT) tooth->GetCement();
        }
    }
    // The points where the hand rests during one gesture, the first being where it shows up.
    std::vector<Vec3> WatchOneGesture() {
        engine::Transform& hand = *scene->_handTut.get();
        std::vector<Vec3> rests{hand.position()};
        Vec3 last = hand.position();
        bool left = false;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            world->Step(kFrame);
            Vec3 now = hand.position();
            left = left || Vec3::Distance(now, rests[0]) > 1e-3f;
            if (left && Vec3::Distance(now, rests[0]) < 1e-5f) break;  // jumped back: the next repetition
            if (Vec3::Distance(now, last) < 1e-5f && Vec3::Distance(now, rests.back()) > 1e-3f) rests.push_back(now);
            last = now;
        }
        return rests;
    }
};
}  // namespace

using TYPE = Configs::INSTRUMENT_TYPE;
// Every instrument kind in the game, with a patient that has a step of the kind; a procedure that
// brings a new kind adds its row.
const struct {
    int patient;
    TYPE kind;
} kKinds[] = {
    {0, TYPE::TOOTH_BRUSH}, {0, TYPE::TARTAR}, {1, TYPE::DRILL}, {1, TYPE::MEDICAL_CEMENT},
    {1, TYPE::UV_LIGHT}, {1, TYPE::CREAM}, {1, TYPE::GRINDING_MACHINE}, {1, TYPE::XRAY},
    {0, TYPE::TWEEZERS}, {0, TYPE::DENTAL_FLOSS}, {0, TYPE::WATER_SPRAY}, {0, TYPE::WATER_EXTRACTION},
    {3, TYPE::SPRAYER_MACHINE}, {2, TYPE::PLIERS}, {2, TYPE::CERAMIC_TOOTH}, {3, TYPE::BRACES},
    {3, TYPE::COTTON_SWAB}, {4, TYPE::NEEDLE}, {4, TYPE::KNIFE}, {4, TYPE::COTTON}, {4, TYPE::MEDICAL_SPRAY},
};

TEST_F(GuideHandBotTest, TheBotTakesHoldWhereTheHandStartsAndPassesEveryPointTheHandRestsAt) {
    for (const auto& row : kKinds) {
        SCOPED_TRACE(std::string(engine::EnumName(row.kind)));
        StartAtInstrument(row.patient, row.kind);
        engine::GameObject& hand = scene->_handTut->gameObject();
        for (int frame = 0; frame < 10 * 60 && !hand.activeSelf(); ++frame) world->Step(kFrame);
        ASSERT_TRUE(hand.activeSelf());
        ASSERT_EQ(patient->CurrentInstrument()->Type(), row.kind);
        std::vector<Vec3> rests = WatchOneGesture();
        ASSERT_GE(rests.size(), 2u);

        world->System<AutoPlayer>();
        auto& input = engine::Input::Get();
        Vec3 pressedAt;  // where the pointer was when the frame that took the instrument began
        for (int frame = 0; frame < 5 * 60 && !scene->GetPickingInstrument(); ++frame) {
            pressedAt = input.pointerWorldPosition();
            world->Step(kFrame);
        }
        ASSERT_NE(scene->GetPickingInstrument(), nullptr) << "the bot never took hold";
        EXPECT_LT(Vec3::Distance(pressedAt, rests[0]), 0.02f);
        size_t next = 1;
        for (int frame = 0; frame < 10 * 60 && scene->GetPickingInstrument() && next < rests.size(); ++frame) {
            world->Step(kFrame);
            if (Vec3::Distance(input.pointerWorldPosition(), rests[next]) < kTouching) ++next;
        }
        EXPECT_EQ(next, rests.size()) << "the bot let go before passing the hand's point " << next;
    }
}

// A child copies the hand exactly: takes the instrument where the fingertip starts, drags it
// through the points where the fingertip rests and there works without rubbing, or lets go. The
// step must go on: the bar moves, the step or the hand's gesture changes.
TEST_F(GuideHandBotTest, WorkingOrLettingGoExactlyWhereTheHandsFingertipPointsMovesTheStepOn) {
    for (const auto& row : kKinds) {
        SCOPED_TRACE(std::string(engine::EnumName(row.kind)));
        TearDown();
        StartAtInstrument(row.patient, row.kind);
        PrepareTargets(row.kind);
        ASSERT_EQ(patient->CurrentInstrument()->Type(), row.kind);
        engine::GameObject& hand = scene->_handTut->gameObject();
        for (int frame = 0; frame < 10 * 60 && !hand.activeSelf(); ++frame) world->Step(kFrame);
        ASSERT_TRUE(hand.activeSelf());
        std::optional<HandGesture> shown = scene->CurrentGesture();
        ASSERT_TRUE(shown);
        std::vector<Vec3> rests = WatchOneGesture();
        ASSERT_GE(rests.size(), 2u);
        InstrumentsController* step = patient->CurrentInstrument();
        float bar = Bar()->percent();
        auto movedOn = [&] {
            std::optional<HandGesture> now = scene->CurrentGesture();
            return Bar()->percent() > bar || patient->CurrentInstrument() != step || !now ||
                   Vec3::Distance(now->to, shown->to) > 1e-3f || now->motion != shown->motion;
        };
        Press(rests[0]);
        ASSERT_NE(scene->GetPickingInstrument(), nullptr) << "the fingertip's start takes nothing";
        for (size_t leg = 1; leg < rests.size(); ++leg) Glide({rests[leg]}, 0.3);
        if (shown->motion != HandGesture::Motion::DragAndRub) Release();
        for (int frame = 0; frame < 4 * 60 && !movedOn(); ++frame) world->Step(kFrame);
        EXPECT_TRUE(movedOn()) << "nothing came of it";
        if (scene->GetPickingInstrument()) Release();
    }
}
