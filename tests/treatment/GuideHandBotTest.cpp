// The autoplay bot plays exactly the gesture the guide hand shows: it takes hold where the hand
// starts and passes every point the hand rests at, in order. Each instrument kind in the game is a
// row of the table; a procedure that brings a new kind adds its row.
#include <gtest/gtest.h>

#include "TreatmentWorld.h"
#include "engine/platform/Input.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/teeth/InstrumentsController.h"

using engine::Vec3;

namespace {
// Close enough for the instrument's sensor to touch what lies at the point: a machine scans, a
// pair of tweezers grabs, before the finger is right on it.
constexpr float kTouching = 0.5f;

struct GuideHandBotTest : TreatmentWorld {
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

TEST_F(GuideHandBotTest, TheBotTakesHoldWhereTheHandStartsAndPassesEveryPointTheHandRestsAt) {
    using TYPE = Configs::INSTRUMENT_TYPE;
    const struct {
        int patient;  // one that has a step of the kind
        TYPE kind;
    } rows[] = {
        {0, TYPE::TOOTH_BRUSH}, {0, TYPE::TARTAR}, {1, TYPE::DRILL}, {1, TYPE::MEDICAL_CEMENT},
        {1, TYPE::UV_LIGHT}, {1, TYPE::CREAM}, {1, TYPE::GRINDING_MACHINE}, {1, TYPE::XRAY},
        {0, TYPE::TWEEZERS}, {0, TYPE::DENTAL_FLOSS}, {0, TYPE::WATER_SPRAY}, {0, TYPE::WATER_EXTRACTION},
        {3, TYPE::SPRAYER_MACHINE}, {2, TYPE::PLIERS}, {2, TYPE::CERAMIC_TOOTH}, {3, TYPE::BRACES},
        {3, TYPE::COTTON_SWAB}, {4, TYPE::NEEDLE}, {4, TYPE::KNIFE}, {4, TYPE::COTTON}, {4, TYPE::MEDICAL_SPRAY},
    };
    for (const auto& row : rows) {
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
