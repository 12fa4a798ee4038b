#include "game/treatment/HandGesture.h"

#include "game/mouth/debris/Tweezers.h"
#include "game/teeth/InstrumentsController.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"
#include "game/treatment/TrashTray.h"

using engine::Vec3;
using TYPE = Configs::INSTRUMENT_TYPE;

namespace {
// The scalpel's cut runs this far above and below its target.
constexpr float kKnifeReach = 0.5f;
}  // namespace

std::vector<Vec3> HandGesture::Waypoints() const {
    if (motion == Motion::KnifeStrokes) return {to + Vec3{0, kKnifeReach, 0}, to - Vec3{0, kKnifeReach, 0}};
    return {to};
}

std::optional<HandGesture> ChooseHandGesture(SceneController& scene) {
    Character* patient = scene._currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    if (!current) return std::nullopt;
    std::vector<Vec3> tut = current->GetTutPos();
    // One case per instrument whose gesture is not the plain one; within a case the first row whose
    // condition holds wins, and a case that matches no row falls back to the plain gesture below.
    switch (current->Type()) {
        case TYPE::KNIFE:
            return HandGesture{tut[0], tut[1], HandGesture::Motion::KnifeStrokes};
        case TYPE::TWEEZERS:
            // Holding a piece of debris: carry it to the trash tray.
            if (auto* tweezers = dynamic_cast<Tweezers*>(current); tweezers && tweezers->GetCurrentTrash())
                if (TrashTray* bin = scene._trashTray.get())
                    return HandGesture{tut[0], bin->transform().position(), HandGesture::Motion::DragAndDrop};
            break;
        case TYPE::XRAY:
        case TYPE::SPRAYER_MACHINE:
            // A machine is carried to its place in the mouth.
            return HandGesture{tut[0], tut[1], HandGesture::Motion::DragAndDrop};
        default:
            break;
    }
    // Every other instrument: from itself to its next target, rubbing there.
    return HandGesture{tut[0], tut[1], HandGesture::Motion::DragAndRub};
}
