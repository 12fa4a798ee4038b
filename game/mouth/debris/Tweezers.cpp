/*
 * Moves debris from the mouth to the tray through sensor contacts. _currentTrash holds the state:
 * while it is empty a touched piece is gripped and the tray called in, and while it is set only
 * contact with the tray matters, which drops the piece and counts it.
 */
#include "game/mouth/debris/Tweezers.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/AudioManager.h"
#include "game/mouth/debris/Trash.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(Tweezers) {
    t.Inherit<InstrumentsController>();
    t.Field("_holdPoint", &Tweezers::_holdPoint);
    t.Field("_upperPart", &Tweezers::_upperPart);
    t.Field("_listTrash", &Tweezers::_listTrash);
}

namespace {
constexpr float kOpenAngle = -8.5f;
}  // namespace

void Tweezers::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (!isGet) return;
    if (obj->CompareTag(WorksOn().tag) && !_currentTrash) {
        HoldTrash(&obj->transform());
        Room().ShowTrashTray(true);
        // The piece needs this link when it lands, to see whether another one is held.
        if (auto* piece = obj->GetComponent<Trash>()) piece->SetTweezers(this);
    }
    if (obj->CompareTag("TrashTray") && _currentTrash) DumpTheTrash(&obj->transform());
}

void Tweezers::HoldTrash(engine::Transform* trash) {
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::TWEEZERS_TAKE_TRASH, 1);
    Room().ShowDoneStepEffect(trash->position(), 0);
    _currentTrash = trash;
    trash->SetParent(&transform(), false);
    auto* piece = trash->gameObject().GetComponent<Trash>();
    trash->SetLocalEulerAngles({0, 0, piece ? piece->GetAngle() : 0});
    if (engine::Transform* hold = _holdPoint.get()) trash->SetLocalPosition(hold->localPosition());
    if (auto* look = trash->gameObject().GetComponent<engine::SpriteRenderer>()) {
        auto* jaw = _upperPart ? _upperPart->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        look->SetSortingLayerName("Front");
        // One below the upper jaw, so the piece shows behind it: a jaw at order 5 puts the piece
        // at 4.
        if (jaw) look->SetSortingOrder(jaw->sortingOrder() - 1);
        AddToSpriteLayerArray(look);
    }
    ChangeAnim(false);
}

void Tweezers::DumpTheTrash(engine::Transform* trashTray) {
    engine::Transform* trash = _currentTrash.get();
    DeleteObjOnSpriteLayerArray();
    auto* piece = trash->gameObject().GetComponent<Trash>();
    // Done before FlyToTrashTray, whose flight ends at the parent's origin.
    trash->SetParent(trashTray, true);
    if (piece) piece->FlyToTrashTray();
    // Emptied right after the drop, so the tweezers can grip again during the flight and the
    // landing piece doesn't take itself for one still held.
    _currentTrash.reset();
    ChangeAnim(true);
    _listTrash.Treat(piece, Room(), 0.5f);
}

void Tweezers::ChangeAnim(bool isOpen) {
    if (engine::Transform* jaw = _upperPart.get()) jaw->SetLocalEulerAngles({0, 0, isOpen ? kOpenAngle : 0});
}

std::optional<HandGesture> Tweezers::Gesture() {
    engine::Transform* bin = Room().TrashBin();
    if (!_currentTrash || !bin) return InstrumentsController::Gesture();
    return HandGesture{transform().position(), bin->position(), HandGesture::Motion::DragAndDrop};
}
