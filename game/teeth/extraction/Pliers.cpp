/*
 * Rocks a bad tooth loose, carries it and drops it in the trash tray. ReceiveSensor starts
 * CheckEddy, which ends in HoldBadTooth; touching the tray with a tooth held leads to
 * DumpTheBadTooth. _eddyTooth is the tooth being rocked and _currentBadTooth the one held, and
 * while one is held no other can be rocked.
 */
#include "game/teeth/extraction/Pliers.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/procedure/TreatmentRoom.h"
#include "game/teeth/extraction/BadTooth.h"

DEFINE_COMPONENT(Pliers) {
    t.Inherit<InstrumentsController>();
    t.Field("_anim", &Pliers::_anim);
    t.Field("_holdPoint", &Pliers::_holdPoint);
    t.Field("_upperPart", &Pliers::_upperPart);
    t.Field("_img", &Pliers::_img);
    t.Field("_listBadTooth", &Pliers::_listBadTooth);
    t.Field("_timeAnimDone", &Pliers::_timeAnimDone);
}

void Pliers::Start() { HandleAnim(true); }

// Swaps the two looks: the animated pliers when free (true), the still image when holding a tooth
// (false).
void Pliers::HandleAnim(bool isShow) {
    if (engine::SkeletonAnimation* anim = _anim.get()) anim->gameObject().SetActive(isShow);
    if (engine::Transform* img = _img.get()) img->gameObject().SetActive(!isShow);
}

void Pliers::ChangeAnim(Configs::PLIERS_ANIM_STATE state) {
    engine::SkeletonAnimation* anim = _anim.get();
    if (!anim) return;
    anim->state().SetAnimation(0, state == Configs::PLIERS_ANIM_STATE::EDDY ? "active" : "idle", false);
}

void Pliers::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (obj->CompareTag(WorksOn().tag)) {
        BadTooth* bad = TouchedTooth<BadTooth>(obj);
        if (!bad) return;
        if (isGet) {
            bad->SetPliers(this);
            // A second sensor or a touch again on the tooth being rocked changes nothing.
            if (!_currentBadTooth && bad != _eddyTooth.get()) {
                // Sliding onto a neighbour restarts the rocking there: one tooth at a time.
                DiscardAction();
                _eddyTooth = bad;
                _checkEddy = StartCoroutine(CheckEddy(bad));
            }
        } else if (bad == _eddyTooth.get()) {
            // Only leaving the tooth being rocked stops it; a neighbour brushed in passing does not.
            DiscardAction();
        }
        return;
    }
    if (obj->CompareTag("TrashTray") && isGet && _currentBadTooth) DumpTheBadTooth(obj);
}

// Also runs when nothing is being rocked, as before each new start, so every part of it must cope
// with an empty state.
void Pliers::DiscardAction() {
    if (BadTooth* rocked = _eddyTooth.get()) rocked->Wobble(false);
    _checkEddy.Stop();
    _checkEddy = {};
    _eddyTooth.reset();
    ChangeAnim(Configs::PLIERS_ANIM_STATE::IDLE);
}

// The tooth comes as a Ref and is looked up again after each wait, since it may be gone by then.
engine::Routine Pliers::CheckEddy(engine::Ref<BadTooth> badTooth) {
    // A touch shorter than this is a brush past: its end stops the routine first.
    co_await engine::WaitForSeconds(0.1);
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::PLIER, 1);
    ChangeAnim(Configs::PLIERS_ANIM_STATE::EDDY);
    if (BadTooth* tooth = badTooth.get()) tooth->Wobble(true);
    co_await engine::WaitForSeconds(_timeAnimDone);
    _checkEddy = {};
    // Cleared before the tooth is held, so when its touch ends later, ReceiveSensor no longer
    // takes it for the tooth being rocked.
    _eddyTooth.reset();
    if (BadTooth* tooth = badTooth.get()) {
        tooth->Wobble(false);
        HoldBadTooth(tooth);
        Room().ShowTrashTray(true);
    }
}

void Pliers::HoldBadTooth(BadTooth* badTooth) {
    // Shown before the new parent is set, while the position is still the tooth's place in the
    // gum.
    Room().ShowDoneStepEffect(badTooth->transform().position(), 1);
    HandleAnim(false);
    badTooth->DiscardLight();
    _currentBadTooth = &badTooth->transform();
    badTooth->transform().SetParent(&transform(), false);
    // The hold point's local position is copied as it is, which matches the point only if that too
    // sits directly under the pliers.
    if (engine::Transform* hold = _holdPoint.get()) badTooth->transform().SetLocalPosition(hold->localPosition());
    if (auto* look = badTooth->GetComponent<engine::SpriteRenderer>()) {
        auto* upper = _upperPart ? _upperPart->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        look->SetSortingLayerName(Configs::LAYER_FRONT);
        // One below the upper part, so the tooth appears gripped between the jaws: an upper part
        // at order 5 puts it at 4. Without an upper part it gets -1.
        look->SetSortingOrder((upper ? upper->sortingOrder() : 0) - 1);
        if (badTooth->_pulledSprite) look->SetSprite(badTooth->_pulledSprite);
        AddToSpriteLayerArray(look);
    }
}

void Pliers::DumpTheBadTooth(engine::GameObject* trashTray) {
    engine::Transform* held = _currentBadTooth.get();
    if (!held) return;
    auto* tooth = held->gameObject().GetComponent<BadTooth>();
    DeleteObjOnSpriteLayerArray();
    // The world position is kept, so the glide to the tray's origin starts where the tooth was let
    // go.
    held->SetParent(&trashTray->transform(), true);
    if (tooth) tooth->FlyToTrashTray();
    // Released well before the 0.7 s glide ends; the tooth then finds the pliers empty and hides
    // the tray, unless another tooth has been pulled meanwhile.
    _currentBadTooth.reset();
    HandleAnim(true);
    _listBadTooth.Treat(tooth, Room(), 0.5f);
}


std::optional<HandGesture> Pliers::Gesture() {
    engine::Transform* bin = Room().TrashBin();
    // The hint to drag to the bin applies only with a tooth in hand; otherwise the general
    // instrument hint is used.
    if (!_currentBadTooth || !bin) return InstrumentsController::Gesture();
    return HandGesture{transform().position(), bin->position(), HandGesture::Motion::DragAndDrop};
}
