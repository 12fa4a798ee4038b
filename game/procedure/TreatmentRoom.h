#pragma once
// The treatment room as a procedure sees it: the few things an instrument or a target needs from the
// room and its patient. The room hands itself to every part of the patient it brings in (see InRoom),
// so a procedure knows this door and its own folder, not the room's classes.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class InstrumentsController;

// The parts of the patient that procedures work on, as the patient's content names them.
enum class PatientPart {
    Body,          // the patient itself: what a machine parked in the mouth moves with
    Teeth,         // `_teeth`: the teeth, each a ToothController
    NeedlePoints,  // `_needlePoints`: the gum's injection points
    ToothHoles,    // `_toothHole`: the sockets an implant goes in
    Germs,         // `_bacterias`: the germs the water spray washes away
    Pus,           // `_pus`: what the cotton pads soak up
    GumCloseUp,    // `_toothSurgery`: the gum surgery's close-up
    SoreCloseUp,   // `_cankerSoreStep`: the canker sores' close-up
    Stage,         // the stage now on the tray, parent of its instruments
};

class TreatmentRoom {
public:
    // A treatment runs: a report of a procedure counts only then.
    virtual bool IsTreating() const = 0;
    // The current small step is done: the patient offers the next one, or the next stage.
    virtual void DoneSmallStep() = 0;
    // The sparkle (of look `look`, an index into the room's effects) where a target was treated.
    virtual void ShowDoneStepEffect(engine::Vec3 at, int look) = 0;
    // Moves the progress bar on by `share` of the current step, over `seconds`.
    virtual void MoveProgress(float share, float seconds) = 0;

    // The instrument of the current small step; none between stages.
    virtual InstrumentsController* CurrentInstrument() const = 0;
    // The child holds an instrument.
    virtual bool IsHolding() const = 0;
    // The held instrument stays where it is (parked in the mouth): the hand is free again.
    virtual void ReleaseInstrument() = 0;

    virtual void ShowTrashTray(bool isShow) = 0;
    virtual engine::Transform* TrashBin() const = 0;

    // The guide hand: shown after `seconds` unless the child acts first; or put away.
    virtual void CheckHandTut(float seconds) = 0;
    virtual void DiscardHandTut() = 0;

    // A part of the patient in the room; none when the patient has no such part.
    virtual engine::Transform* Part(PatientPart part) const = 0;
    // A close-up's work is done: it shrinks away and the room lights up again.
    virtual void CloseUpDone(PatientPart closeUp) = 0;

protected:
    ~TreatmentRoom() = default;
};
