#include "game/treatment/HandGesture.h"

#include "game/mouth/antiseptic/Cotton.h"
#include "game/mouth/debris/Tweezers.h"
#include "game/teeth/InstrumentsController.h"
#include "game/teeth/extraction/Pliers.h"
#include "game/teeth/implants/CeramicTooth.h"
#include "game/treatment/BigStep.h"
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
        case TYPE::PLIERS: {
            // Holding a piece of debris or a pulled tooth: carry it to the trash tray.
            auto* tweezers = dynamic_cast<Tweezers*>(current);
            auto* pliers = dynamic_cast<Pliers*>(current);
            bool holding = (tweezers && tweezers->GetCurrentTrash()) || (pliers && pliers->GetCurrentBadTooth());
            if (TrashTray* bin = scene._trashTray.get(); holding && bin)
                return HandGesture{tut[0], bin->transform().position(), HandGesture::Motion::DragAndDrop};
            break;
        }
        case TYPE::XRAY:
        case TYPE::SPRAYER_MACHINE:
            // A machine is carried to its place in the mouth.
            return HandGesture{tut[0], tut[1], HandGesture::Motion::DragAndDrop};
        case TYPE::CERAMIC_TOOTH:
            // The last implant still on the tray, to its own socket.
            if (BigStep* stage = patient->CurrentBigStep(); stage && stage->transform().childCount() > 0) {
                engine::Transform* last = stage->transform().GetChild(stage->transform().childCount() - 1);
                if (auto* implant = last->gameObject().GetComponent<CeramicTooth>())
                    return HandGesture{last->position(), patient->GetToothHolePos(implant->GetIndex()),
                                       HandGesture::Motion::DragAndDrop};
            }
            break;
        case TYPE::BRACES:
            // A tray bracket of the shape the first tooth without one asks for, onto that tooth.
            if (std::optional<std::vector<Vec3>> braces = patient->BracesTutPos()) {
                if (braces->size() < 2) return std::nullopt;
                return HandGesture{(*braces)[0], (*braces)[1], HandGesture::Motion::DragAndDrop};
            }
            break;
        case TYPE::COTTON: {
            if (patient->_listCotton.empty()) break;
            // A dirty pad goes to the bin; otherwise the first pad still in play soaks up the pus.
            auto* pad = dynamic_cast<Cotton*>(current);
            TrashTray* bin = scene._trashTray.get();
            if (pad && pad->IsDone() && bin)
                return HandGesture{tut[0], bin->transform().position(), HandGesture::Motion::DragAndDrop};
            engine::Transform* first = patient->_listCotton.front().get();
            if (pad && !pad->IsDone() && first && patient->_pus)
                return HandGesture{first->position(), patient->_pus->position(), HandGesture::Motion::DragAndRub};
            break;
        }
        case TYPE::MEDICAL_SPRAY:
            // The cut to heal lies under the pus the pads soaked up.
            if (engine::Transform* pus = patient->_pus.get())
                return HandGesture{tut[0], pus->position(), HandGesture::Motion::DragAndRub};
            break;
        default:
            break;
    }
    // Every other instrument: from itself to its next target, rubbing there.
    return HandGesture{tut[0], tut[1], HandGesture::Motion::DragAndRub};
}
