// A tap on the patient's face while no instrument is held: a giggle, then a blink, at most one a
// second, never in the way of the treatment.
#include <gtest/gtest.h>

#include <functional>

#include "TreatmentWorld.h"
#include "game/treatment/PatientReaction.h"

using engine::Vec3;

namespace {
// The helpers look up `patient` at the moment of the call and keep nothing, so they need
// StartPatient to have run first and follow along when a test starts another patient.
struct PatientReactionTest : TreatmentWorld {
    PatientReaction* Reaction() { return patient->GetComponent<PatientReaction>(); }
    std::string Eyes() { return Reaction()->_eyes->sprite()->name; }
    Vec3 EyesAt() { return Reaction()->_eyes->transform().position(); }
    // Just outside the face's picture, level with the eyes.
    Vec3 BesideTheFace() {
        // Only the x of the point halfway up the picture's side is used. The height comes from the
        // eyes, so the tap misses the face sideways and by nothing else.
        engine::SpriteRenderer& face = *Reaction()->_face;
        engine::Vec2 edge = face.transform().TransformPoint(face.sprite()->LocalPoint({1, 0.5f}));
        return {edge.x + 0.1f, EyesAt().y, 0};
    }
    void TapAt(Vec3 at) {
        Press(at);
        Release();
    }
    int Reactions() { return Plays("sounds/giggle") + Plays("sounds/blink"); }
};
}  // namespace

TEST_F(PatientReactionTest, ATapOnTheFaceGigglesThenBlinksAtMostOnceASecondAndIsNoProgress) {
    StartPatient(0);
    InstrumentsController* current = patient->CurrentInstrument();
    float progress = Bar()->percent();
    std::string open = Eyes();
    Vec3 scale = Reaction()->_eyes->transform().localScale();

    TapAt(EyesAt());
    EXPECT_EQ(Plays("sounds/giggle"), 1) << "answered in the frame of the press";
    EXPECT_EQ(Eyes(), "patients/blue/eyes_happy");
    // Long enough to catch the eyes in mid-bounce, and still well inside the second in which a
    // further tap gets no answer.
    Seconds(0.2);
    EXPECT_GT(Reaction()->_eyes->transform().localScale().x, scale.x) << "the eyes bounce";
    TapAt(EyesAt());
    EXPECT_EQ(Reactions(), 1) << "a second tap within the second is not answered again";
    // About 0.8 s after the first tap: the happy eyes and the bounce must both be over before the
    // next reaction is allowed, so that one starts from the resting look.
    Seconds(0.6);
    EXPECT_EQ(Eyes(), open);
    EXPECT_EQ(Reaction()->_eyes->transform().localScale(), scale);

    // Now about 1.1 s after the answered tap but only 0.9 s after the ignored one. The blink below
    // therefore also shows that an ignored tap does not start the wait again.
    Seconds(0.3);
    TapAt(EyesAt());
    EXPECT_EQ(Plays("sounds/blink"), 1);
    EXPECT_EQ(Eyes(), "patients/blue/eyes_closed");
    Seconds(0.2);
    EXPECT_EQ(Eyes(), open);

    EXPECT_EQ(patient->CurrentInstrument(), current);
    EXPECT_EQ(Bar()->percent(), progress);
    EXPECT_EQ(scene->GetPickingInstrument(), nullptr);
}

TEST_F(PatientReactionTest, NothingReactsToATapOnWhatIsTreatedOffTheFaceOrToAnInstrumentDraggedOverIt) {
    struct Case {
        const char* name;
        int patient;
        std::function<void(PatientReactionTest&)> touch;
    };
    const Case cases[] = {
        {"a tooth", 0, [](PatientReactionTest& t) { t.TapAt(t.patient->_teeth->children()[1]->position()); }},
        {"the open mouth", 0, [](PatientReactionTest& t) { t.TapAt(t.patient->transform().Find("MouthCollider")->position()); }},
        {"beside the face", 0, [](PatientReactionTest& t) { t.TapAt(t.BesideTheFace()); }},
        {"the brush dragged over the eyes and let go there", 0,
         [](PatientReactionTest& t) {
             t.Hold(*t.patient->CurrentInstrument(), t.EyesAt());
             t.MoveTo(t.EyesAt());
             t.Release();
         }},
        {"the face behind the gum surgery's close-up", 4, [](PatientReactionTest& t) { t.TapAt(t.EyesAt()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh treatment, so no sound or changed sprite carries over. The
        // framework calls TearDown once more after the body, so it has to bear repeated calls.
        TearDown();
        StartPatient(c.patient);
        std::string open = Eyes();
        c.touch(*this);
        // A giggle's bounce still shows 0.2 s after a tap, so a wrong reaction would be caught
        // here.
        Seconds(0.1);
        EXPECT_EQ(Reactions(), 0);
        EXPECT_EQ(Eyes(), open);
    }
}
