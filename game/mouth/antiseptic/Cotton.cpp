#include "game/mouth/antiseptic/Cotton.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(Cotton) {
    t.Inherit<InstrumentsController>();
    t.Field("_dirtyCotton", &Cotton::_dirtyCotton);
    t.Field("_target", &Cotton::_target);
    t.Field("_listOtherCotton", &Cotton::_listOtherCotton);
}

void Cotton::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    if (obj->CompareTag(WorksOn().tag)) {
        _currentPus = obj;
        if (isGet && !_isDone) {
            FadeOutEffect(obj->GetComponent<engine::SpriteRenderer>());
            Room().ShowTrashTray(true);
        }
    }
    if (obj->CompareTag("TrashTray") && isGet && _isDone) FlyToTrashTray(&obj->transform());
}

// The pad need not stay on the pus: once touched, it soaks it up in a second.
void Cotton::FadeOutEffect(engine::SpriteRenderer* pus) {
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::SQUISH, 1);
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _soak = tweens.NewSequence();
    _soak.SetTarget(this);
    if (engine::SpriteRenderer* dirt = _dirtyCotton.get()) _soak.Insert(0, engine::DOFade(tweens, *dirt, 1, 1));
    engine::Ref<engine::SpriteRenderer> soaked(pus);
    if (pus) _soak.Insert(0, engine::DOFade(tweens, *pus, 0, 1));
    _soak.OnComplete([this, soaked] {
        if (engine::SpriteRenderer* p = soaked.get())
            Room().ShowDoneStepEffect(p->transform().position(), 1);
        _isDone = true;
    });
}

void Cotton::FlyToTrashTray(engine::Transform* trashTray) {
    // The throw ends the drag: no drop, no flight back.
    Room().ReleaseInstrument();
    _isPicking = false;
    // Thrown away for good: neither the pad nor its sensor can be taken out of the trash tray again
    // (released, it would fly to its old slot measured from the trash tray, off the screen).
    for (auto* area : gameObject().GetComponentsInChildren<engine::Collider2D>()) area->SetEnabled(false);
    transform().SetParent(trashTray, true);
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    engine::DOLocalMove(tweens, transform(), {0, 0, 0}, 0.7f).OnComplete([this] { LandInTrashTray(); });
}

void Cotton::LandInTrashTray() {
    _isOnTrashTray = true;
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::GEAR_DOWN, 1);  // put down, in the bin
    TreatmentRoom& room = Room();
    InstrumentsController* current = room.CurrentInstrument();
    // A spare pad thrown away after the cotton step is over counts for nothing.
    if (current && current->Type() == Configs::INSTRUMENT_TYPE::COTTON) {
        room.MoveProgress(0.5f, 0.5f);
        engine::GameObject* pus = _currentPus.get();
        auto* look = pus ? pus->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (look && look->color().a == 0) room.DoneSmallStep();
    }
    Cotton* other = _listOtherCotton.empty() ? nullptr : _listOtherCotton[0].get();
    if (!other || !other->IsDone() || other->_isOnTrashTray) room.ShowTrashTray(false);
}

engine::Vec3 Cotton::GetTargetPos() {
    if (engine::Transform* target = _target.get()) return target->position();
    return {1, 1, 1};
}

std::optional<HandGesture> Cotton::Gesture() {
    TreatmentRoom& room = Room();
    // The pads in play are the stage's; a thrown one lies in the bin.
    engine::Transform* first = nullptr;
    if (engine::Transform* stage = room.Part(PatientPart::Stage))
        for (engine::Transform* child : stage->children())
            if (!first && child->gameObject().GetComponent<Cotton>()) first = child;
    if (!first) return InstrumentsController::Gesture();
    engine::Transform* bin = room.TrashBin();
    if (_isDone && bin) return HandGesture{transform().position(), bin->position(), HandGesture::Motion::DragAndDrop};
    if (engine::Transform* pus = room.Part(PatientPart::Pus); !_isDone && pus)
        return HandGesture{first->position(), pus->position(), HandGesture::Motion::DragAndRub};
    return InstrumentsController::Gesture();
}
