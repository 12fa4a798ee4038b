/*
 * Runs one sore from the dab of gel to its disappearance: the gel grows for 0.8 s, rests 0.4 s,
 * then sore and gel go together in 1 s, about 2.2 s in all. _isDone is set at the dab and keeps
 * the swab from treating the sore twice, while _isFaded is set at the end and decides when the
 * close-up may close.
 */
#include "game/mouth/cankersores/CankerSore.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/procedure/TreatmentRoom.h"

DEFINE_COMPONENT(CankerSore) {
    t.Field("_medical", &CankerSore::_medical);
    t.Field("_cankerSore", &CankerSore::_cankerSore);
    t.Method("Hiden", &CankerSore::Hiden);
}

void CankerSore::Awake() {
    engine::SpriteRenderer* gel = _medical.get();
    if (!gel) return;
    // Kept before GetMedical shrinks the gel to 0.01, as this is the size it grows back to.
    _defaultMedicalScale = gel->transform().localScale();
    gel->gameObject().SetActive(false);
}

void CankerSore::GetMedical() {
    _isDone = true;
    engine::SpriteRenderer* gel = _medical.get();
    if (!gel) return;
    gel->gameObject().SetActive(true);
    gel->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    engine::DOScale(tweens, gel->transform(), _defaultMedicalScale, 0.8f)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([this] { Invoke("Hiden", 0.4f); });
}

void CankerSore::Hiden() {
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    engine::Sequence fade = tweens.NewSequence();
    fade.SetTarget(this);
    if (engine::Transform* sore = _cankerSore.get())
        fade.Insert(0, engine::DOScale(tweens, *sore, engine::Vec3{0, 0, 0}, 1).SetEase(engine::Ease::InOutSine));
    if (engine::SpriteRenderer* gel = _medical.get()) fade.Insert(0, engine::DOFade(tweens, *gel, 0, 1));
    fade.OnComplete([this] {
        TreatmentRoom& room = Room();
        room.ShowDoneStepEffect(transform().position(), 1);
        // Set before the check below, which counts this sore too. With three sores, the first two
        // to fade find another unfaded and the third closes the view.
        _isFaded = true;
        // The close-up counts its own sores: the swab may be long gone with its stage.
        engine::Transform* view = room.Part(PatientPart::SoreCloseUp);
        if (!view) return;
        std::vector<CankerSore*> all = view->gameObject().GetComponentsInChildren<CankerSore>(true);
        if (std::all_of(all.begin(), all.end(), [](const CankerSore* sore) { return sore->IsFaded(); }))
            room.CloseUpDone(PatientPart::SoreCloseUp);
    });
}
