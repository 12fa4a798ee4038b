/*
 * Carries a dropped piece to the tray's origin in 0.7 s, then asks the tweezers whether the tray
 * is still needed.
 */
#include "game/mouth/debris/Trash.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/mouth/debris/Tweezers.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(Trash) { t.Field("_angleOnTweezers", &Trash::_angleOnTweezers); }

void Trash::SetTweezers(Tweezers* tweezers) { _tweezers = tweezers; }

void Trash::FlyToTrashTray() {
    if (auto* area = GetComponent<engine::PolygonCollider2D>()) area->SetEnabled(false);
    // The target is the parent's origin, so the piece must already be a child of the tray.
    engine::DOLocalMove(gameObject().world().System<engine::TweenManager>(), transform(), {0, 0, 0}, 0.7f)
        .OnComplete([this] {
            Tweezers* tweezers = _tweezers.get();
            if (!tweezers || !tweezers->GetCurrentTrash()) Room().ShowTrashTray(false);
        });
}
