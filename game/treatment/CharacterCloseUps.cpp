// The patient's close-ups over the darkened mouth: the gum surgery with its injection points, and
// the canker sores. Each grows from a dot when its stage starts and shrinks away when it is done,
// and the room lights up again.
#include "game/treatment/Character.h"

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/mouth/surgery/ToothSurgery.h"
#include "game/treatment/SceneController.h"

namespace {
constexpr engine::Vec3 kDot{0.01f, 0.01f, 0.01f};
}

void Character::HideCloseUps() {
    if (ToothSurgery* surgery = _toothSurgery.get()) surgery->gameObject().SetActive(false);
    if (engine::GameObject* sores = _cankerSoreStep.get()) sores->SetActive(false);
}

void Character::ZoomCloseUp(engine::GameObject& view, bool isShow, float seconds, std::function<void()> onShown) {
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    engine::Transform& t = view.transform();
    if (isShow) view.SetActive(true);
    t.SetLocalScale(isShow ? kDot : engine::Vec3{1, 1, 1});
    engine::Ref<engine::GameObject> shown(&view);
    engine::DOScale(tweens, t, isShow ? engine::Vec3{1, 1, 1} : kDot, seconds)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([isShow, shown, onShown] {
            if (!isShow) {
                if (engine::GameObject* v = shown.get()) v->SetActive(false);
                // The room lights up again for the stages after the close-up.
                if (SceneController::Exists()) SceneController::Instance()->ShowBlackMask(false);
            } else if (onShown) {
                onShown();
            }
        });
}

void Character::ShowToothSurgery() {
    ToothSurgery* surgery = _toothSurgery.get();
    if (!surgery) return;
    engine::Ref<ToothSurgery> opened(surgery);
    ZoomCloseUp(surgery->gameObject(), true, 1, [opened] {
        if (ToothSurgery* s = opened.get()) s->InitStep();
    });
}

void Character::OffToothSurgery() {
    if (ToothSurgery* surgery = _toothSurgery.get()) ZoomCloseUp(surgery->gameObject(), false, 0.5f, nullptr);
}

void Character::ShowCankerSore() {
    if (engine::GameObject* sores = _cankerSoreStep.get()) ZoomCloseUp(*sores, true, 1, nullptr);
}

void Character::OffCankerSore() {
    if (engine::GameObject* sores = _cankerSoreStep.get()) ZoomCloseUp(*sores, false, 1, nullptr);
}
