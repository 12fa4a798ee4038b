/*
 * Takes a chipped tooth from creamed to smooth. Cream calls ShowEffectCream, which raises
 * _isHasCream and so lets the grinder work; each of the grinder's ticks then calls GetGrinding
 * until the broken layer is gone. DoneFix closes the tooth and reports back to the machine that
 * registered itself in _grindingMachine.
 */
#include "game/teeth/broken/BrokenTooth.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/procedure/TreatmentRoom.h"
#include "game/teeth/broken/Cream.h"
#include "game/teeth/broken/GrindingMachine.h"

using engine::Vec3;

DEFINE_COMPONENT(BrokenTooth) {
    t.Inherit<ToothController>();
    t.Field("_cream", &BrokenTooth::_cream);
    t.Field("_brokenLayer", &BrokenTooth::_brokenLayer);
}

std::string BrokenTooth::ContentFault() const {
    if (!_brokenLayer) return "no _brokenLayer, the layer the grinder thins away";
    return KindFault(Configs::TOOTH_TYPE::BROKEN);
}

void BrokenTooth::SetCream(Cream* cream) { _creamTooth = cream; }

void BrokenTooth::Start() {
    if (engine::Transform* blob = _cream.get()) blob->gameObject().SetActive(false);
}

void BrokenTooth::ShowEffectCream() {
    // Raised before the blob is looked up, so a tooth without one still counts as creamed and can
    // be ground.
    _isHasCream = true;
    engine::Transform* blob = _cream.get();
    if (!blob) return;
    blob->gameObject().SetActive(true);
    blob->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _creamSequence = tweens.NewSequence();
    _creamSequence.SetTarget(this);
    // The blob overshoots and settles: from 0.01 up to 1.3 in 0.8 s, then back to 1 in 0.2 s, so
    // the effect shows after one second.
    _creamSequence.Append(engine::DOScale(tweens, *blob, Vec3{1.3f, 1.3f, 1.3f}, 0.8f).SetEase(engine::Ease::InSine));
    _creamSequence.Append(engine::DOScale(tweens, *blob, Vec3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutSine));
    _creamSequence.OnComplete([this] { Room().ShowDoneStepEffect(transform().position(), 1); });
}

void BrokenTooth::GetGrinding() {
    // A polisher still ticking after it slid onto a smooth tooth leaves it be: a tooth is fixed once.
    if (_isDone) return;
    bool smooth = ThinOverlay(_brokenLayer.get());
    // The blob wears away with the edge; it keeps its own colour.
    if (engine::Transform* blob = _cream.get())
        if (auto* look = blob->gameObject().GetComponent<engine::SpriteRenderer>(); look && _brokenLayer) {
            engine::Color c = look->color();
            // Read after ThinOverlay, so blob and edge fade in step: a layer now at alpha 0.6 puts
            // the blob at 0.6 too.
            c.a = _brokenLayer->color().a;
            look->SetColor(c);
        }
    if (smooth) DoneFix();
}

void BrokenTooth::DoneFix() {
    _isDone = true;
    GrindingMachine* machine = _grindingMachine.get();
    // With no machine registered the tooth is done, but no effect shows and no target list hears
    // of it.
    if (!machine) return;
    Room().ShowDoneStepEffect(transform().position(), 1);
    DiscardLight();
    machine->HandleAnim(false);
    machine->HandleBrokenTooth(this);
}
